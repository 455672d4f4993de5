#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BatchPlan.h"
#include "Run.h"
#include "platform/FileSystem.h"

namespace tobrelk::renaming {

// What a run will do to each entry of the processing list, the directory staying as it is.
struct RunPreview {
    // One per entry, in list order; an entry the numbers do not reach fails with kOutOfNumbers.
    std::vector<Outcome> outcomes;
    std::size_t renamed = 0;
    // Entries whose new name is their name.
    std::size_t unchanged = 0;
    std::size_t failing = 0;
};

// What the run's own batch will do to `renames` in `directory`, listed as it is now: the
// outcomes, and the renames in the order it will make them, temporary names included.
BatchResult predictBatch(const std::vector<Rename>& renames,
                         std::vector<platform::DirectoryEntry> directory);

// Predicts `run` over a list of `entries` entries from `directory`, one listing of the
// directory taken as it is now: the batch's own plan, and, when moves meet one another or
// names held in the directory, the run's own batch carried out on the names in memory.
RunPreview previewRun(const PlannedRun& run, std::size_t entries,
                      std::vector<platform::DirectoryEntry> directory);

// Whether the entry keeps its name because its new name is that name.
bool keepsItsName(const Rename& rename, const Outcome& outcome);

// What will happen to one entry: "renommé", "inchangé", or why it fails.
std::string predictedOutcome(const Rename& rename, const Outcome& outcome);

// How many entries will be renamed and how many will not, in one line.
std::string previewSummary(const RunPreview& preview);

}  // namespace tobrelk::renaming
