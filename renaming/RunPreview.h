#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "BatchPlan.h"
#include "BatchRun.h"
#include "Run.h"
#include "platform/FileSystem.h"

namespace tobrelk::renaming {

// What a run will do to each entry of the processing list, the directory staying as it is.
struct RunPreview {
    // One per entry, in list order; an entry the numbers do not reach fails with
    // Reason::OutOfNumbers.
    std::vector<Outcome> outcomes;
    std::size_t renamed = 0;
    // Entries whose new name is their name.
    std::size_t unchanged = 0;
    std::size_t failing = 0;
    // Entries to be renamed that will get a hidden name, which the file list does not show.
    std::size_t hidden = 0;
};

// Hands each entry of the one listing of the directory a prediction reads to the visitor it is
// given, as FileSystem::visitEntries does. Called once, once the batch is planned, so that the
// names listed are looked up in the plan's own table as they are read; what it throws reaches
// the caller of the prediction.
using StreamDirectory = std::function<void(const platform::EntryVisitor&)>;
// Takes the one listing of the directory a prediction reads, where it is held already.
using ListDirectory = std::function<std::vector<platform::DirectoryEntry>()>;

// What renameBatch would do, and to which files.
struct PredictedBatch {
    // Each entry's outcome and every rename in order, temporary names included.
    BatchResult batch;
    // Per entry, the inode number the listing gives its old name; 0 for a name it lacks. Empty
    // when not asked for.
    std::vector<std::uint64_t> inodes;
};

// Whether a prediction gives the inode numbers: a run journals them, an undo has them already,
// and a million of them take 8 MB while its listing is held.
enum class WithInodes : bool { No, Yes };

// What renameBatch would do to `renames` in the directory as streamDirectory finds it. Moves
// that meet nothing, the usual case, are told by the batch's own plan and a look-up each;
// otherwise the run's own batch is carried out on the names of the directory it can meet, in
// memory.
PredictedBatch predictBatch(BatchEntries renames, const StreamDirectory& streamDirectory,
                            WithInodes withInodes = WithInodes::Yes);
// The same, the directory listed by `listDirectory`.
PredictedBatch predictBatch(BatchEntries renames, const ListDirectory& listDirectory,
                            WithInodes withInodes = WithInodes::Yes);

// Predicts `run` over a list of `entries` entries from `directory`, one listing of the
// directory taken as it is now.
RunPreview previewRun(const PlannedRun& run, std::size_t entries,
                      std::vector<platform::DirectoryEntry> directory);
// The same, the directory streamed by `streamDirectory`.
RunPreview previewRun(const PlannedRun& run, std::size_t entries,
                      const StreamDirectory& streamDirectory);

// What will happen to one entry: "renommé", "renommé, deviendra caché", "inchangé", or why it
// fails.
std::string predictedOutcome(RenameList::View rename, const Outcome& outcome);

// How many entries will be renamed and how many will not, in one line.
std::string previewSummary(const RunPreview& preview);

}  // namespace tobrelk::renaming
