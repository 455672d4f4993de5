#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "BatchEntries.h"
#include "BatchPlan.h"
#include "Rename.h"
#include "TemporaryName.h"
#include "platform/FileSystem.h"

namespace tobrelk::renaming {

// Which two names of its entry a step of a batch moves the entry's file between.
enum class StepKind : std::uint8_t {
    // From the old name to the new one.
    Forward,
    // From the new name back to the old one.
    Back,
    // From the old name to a temporary one.
    Aside,
    // From the temporary name to the new one.
    OnFromAside,
    // From the temporary name back to the old one.
    BackFromAside,
};

// A rename the batch carried out. Each moves the file of one entry, and no other entry ever
// moves that file; a step thus costs a few bytes rather than a copy of two names.
struct BatchStep {
    std::uint32_t entry = 0;
    StepKind kind = StepKind::Forward;
    // The number of the temporary name, for a step to or from one.
    std::uint32_t temporary = 0;
    bool operator==(const BatchStep&) const = default;
};

struct BatchResult {
    // One per entry, in list order.
    std::vector<Outcome> outcomes;
    // Every rename the file system carried out, in order, temporary names included.
    std::vector<BatchStep> performed;
    // Per entry, the birth time of its file as its renames found it, 0 where unknown; kept
    // only by a batch carried out from its journal, which records them once it ends.
    std::vector<std::uint64_t> births = {};
};

// The names `step` of a batch over `entries` moved its file from and to.
Rename stepRename(BatchEntries entries, const BatchStep& step);

// Called between two steps with the number of entries settled so far and the number of
// entries; returning false stops the batch, leaving the rest NotAttempted.
using StepCallback = std::function<bool(std::size_t settled, std::size_t total)>;

// Gives one file of the current directory a new name unless that name is taken, as
// FileSystem::renameNoReplace does.
using RenameNoReplace = std::function<platform::RenameResult(const platform::FileName& from,
                                                             const platform::FileName& to)>;

// Renames the entries as one batch, never replacing a file. A new name held by a file that
// another entry moves away counts as free: that file moves first, and of files whose new
// names go round in a circle one steps aside under a temporary name of the same directory.
// A failure within a circle moves its files back to their old names; only a file that can
// go neither on nor back keeps a temporary name, and its outcome says which. Otherwise each
// entry fares as if the entries were renamed one after the other: a file named by several
// entries goes with the first one that succeeds.
BatchResult renameBatch(platform::FileSystem& fileSystem, BatchEntries entries,
                        const StepCallback& betweenSteps = {});
// The same batch, each rename made by `rename`.
BatchResult renameBatch(const RenameNoReplace& rename, BatchEntries entries,
                        const StepCallback& betweenSteps = {});

// Old names of the entries a stopped batch did not reach, in list order.
std::vector<platform::FileName> entriesNotReached(BatchEntries entries, const BatchResult& result);

// How many entries, from the first on, the batch settled before it stopped.
std::size_t entriesSettledInOrder(const BatchResult& result);

}  // namespace tobrelk::renaming
