#include "Undo.h"

#include <utility>

namespace tobrelk::renaming {

BatchUndo undoBatch(const std::vector<Rename>& entries, const std::vector<BatchStep>& performed) {
    // Each step moves its own entry's file, so a file's journey is the steps of its entry.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> lastStep(entries.size(), kNone);
    std::vector<std::size_t> firstMoved;
    for (std::size_t step = 0; step < performed.size(); ++step) {
        std::size_t& last = lastStep[performed[step].entry];
        if (last == kNone) firstMoved.push_back(performed[step].entry);
        last = step;
    }
    BatchUndo undo;
    undo.renames.reserve(firstMoved.size());
    undo.entries.reserve(firstMoved.size());
    for (const std::size_t entry : firstMoved) {
        Rename back = stepRename(entries, performed[lastStep[entry]]);
        if (back.to == entries[entry].from) continue;
        undo.renames.push_back({std::move(back.to), entries[entry].from});
        undo.entries.push_back(entry);
    }
    return undo;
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
