#include "Undo.h"

#include <string_view>
#include <unordered_map>

namespace tobrelk::renaming {

std::vector<Rename> undoRenames(const std::vector<Rename>& performed) {
    // Each file's journey, as the steps it started and ended with, in the order the files
    // first moved; found again by the name the file has now. Names are looked at in place,
    // not copied, as a run of 100 000 files makes as many steps.
    struct Journey {
        std::size_t first;
        std::size_t last;
    };
    std::vector<Journey> journeys;
    std::unordered_map<std::string_view, std::size_t> byLatestName;
    byLatestName.reserve(performed.size());
    for (std::size_t step = 0; step < performed.size(); ++step) {
        const auto moved = byLatestName.extract(performed[step].from);
        const std::size_t i = moved.empty() ? journeys.size() : moved.mapped();
        if (moved.empty()) journeys.push_back({step, step});
        journeys[i].last = step;
        byLatestName.insert_or_assign(performed[step].to, i);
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
            if (i < run.undoInodes.size()) left.undoInodes.push_back(run.undoInodes[i]);
        }
    }
    return left;
}

}  // namespace tobrelk::renaming
