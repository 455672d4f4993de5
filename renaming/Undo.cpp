#include "Undo.h"

#include <utility>

namespace tobrelk::renaming {

BatchUndo undoBatch(BatchEntries entries, const std::vector<BatchStep>& performed) {
    // Each step moves its own entry's file, so a file's journey is the steps of its entry.
    // 32 bits, as a batch numbers its entries: a million files' worth is 4 MB.
    constexpr std::uint32_t kNone = UINT32_MAX;
    std::vector<std::uint32_t> lastStep(entries.size(), kNone);
    std::size_t moved = 0;
    // What the names take when each file ends under its new name, as nearly all do.
    std::size_t bytes = 0;
    for (std::size_t step = 0; step < performed.size(); ++step) {
        const std::uint32_t entry = performed[step].entry;
        std::uint32_t& last = lastStep[entry];
        if (last == kNone) {
            ++moved;
            bytes += entries[entry].from.size() + entries[entry].to.size();
        }
        last = static_cast<std::uint32_t>(step);
    }
    BatchUndo undo;
    undo.renames.reserve(moved, bytes);
    undo.entries.reserve(moved);
    // In the order the files first moved: the first step met of each entry not yet taken.
    for (const BatchStep& first : performed) {
        std::uint32_t& last = lastStep[first.entry];
        if (last == kNone) continue;
        Rename back = stepRename(entries, performed[last]);
        last = kNone;
        if (back.to == entries[first.entry].from) continue;
        undo.renames.push_back(back.to, entries[first.entry].from);
        undo.entries.push_back(first.entry);
    }
    return undo;
}

}  // namespace tobrelk::renaming
