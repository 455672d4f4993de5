#pragma once

#include <string>
#include <vector>

#include "renaming/BatchEntries.h"
#include "renaming/BatchPlan.h"

namespace tobrelk::window {

// At most this many files are listed one by one in the summary.
inline constexpr std::size_t kReportedFailures = 20;
// Longer names are shortened in the middle in the summary.
inline constexpr std::size_t kSummaryNameCharacters = 40;

// The report of the entries that were tried and did not get their new name: how many, then
// one line each with the old name, the new name and the reason in plain words, the names as
// their bytes. Both parts are empty when every entry tried got its new name.
struct FailureReport {
    // Short enough for a message box: the first failures, long names shortened.
    std::string summary;
    // Every failure with its full names, when the summary leaves anything out; else empty.
    std::string details;
};

FailureReport failureReport(renaming::BatchEntries entries,
                            const std::vector<renaming::Outcome>& outcomes);

}  // namespace tobrelk::window
