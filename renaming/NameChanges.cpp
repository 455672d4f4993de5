#include "NameChanges.h"

#include "platform/FileName.h"

namespace tobrelk::renaming {

NameChanges nameChanges(BatchEntries entries, const std::vector<Outcome>& outcomes) {
    NameChanges changes;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const Outcome& outcome = outcomes[i];
        const RenameList::View entry = entries[i];
        const bool moved = outcome.status == Status::Done && entry.from != entry.to;
        // A file that could go neither on nor back is under a hidden temporary name.
        if (!moved && outcome.leftAs.empty()) continue;
        if (!platform::isHidden(entry.from)) changes.left.push_back(entry.from);
        if (moved && !platform::isHidden(entry.to)) changes.came.emplace_back(entry.to);
    }
    return changes;
}

}  // namespace tobrelk::renaming
