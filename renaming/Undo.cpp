#include "Undo.h"

#include "NameTable.h"

namespace tobrelk::renaming {

std::vector<Rename> undoRenames(const std::vector<Rename>& performed) {
    // Each file's journey, as the steps it started and ended with, in the order the files
    // first moved; found again by the name the file has now. Names are looked at in place,
    // not copied, as a run of 100 000 files makes as many steps.
    struct Journey {
        std::size_t first;
        std::size_t last;
    };
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<Journey> journeys;
    NameTable names(2 * performed.size());
    // By name id, the journey of the file that has that name now; kNone for none.
    std::vector<std::size_t> journeyByName;
    journeyByName.reserve(2 * performed.size());
    for (std::size_t step = 0; step < performed.size(); ++step) {
        const std::size_t from = names.find(performed[step].from);
        std::size_t i = from == NameTable::kNotFound ? kNone : journeyByName[from];
        if (from != NameTable::kNotFound) journeyByName[from] = kNone;
        if (i == kNone) {
            i = journeys.size();
            journeys.push_back({step, step});
        }
        journeys[i].last = step;
        const auto [to, added] = names.insert(performed[step].to);
        if (added) journeyByName.push_back(kNone);
        journeyByName[to] = i;
    }
    std::vector<Rename> back;
    back.reserve(journeys.size());
    for (const Journey& journey : journeys) {
        const auto& from = performed[journey.first].from;
        const auto& to = performed[journey.last].to;
        if (from != to) back.push_back({to, from});
    }
    return back;
}

PerformedRun leftToUndo(const PerformedRun& run, const BatchResult& result) {
    PerformedRun left{run.directory, run.kind, run.startBefore, run.startAfter, {},
                      run.identity,  {},       run.journal};
    for (std::size_t i = 0; i < run.undoRenames.size(); ++i) {
        if (result.outcomes[i].status == Status::NotAttempted) {
            left.undoRenames.push_back(run.undoRenames[i]);
            left.undoInodes.push_back(undoInode(run, i));
        }
    }
    return left;
}

}  // namespace tobrelk::renaming
