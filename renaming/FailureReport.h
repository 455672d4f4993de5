#pragma once

#include <string>
#include <vector>

#include "BatchPlan.h"
#include "Rename.h"

namespace tobrelk::renaming {

// At most this many files are listed one by one.
inline constexpr std::size_t kReportedFailures = 20;

// The report of the entries that were tried and did not get their new name: how many, then
// one line each with the old name, the new name and the reason in plain words, the names as
// their bytes. Empty when every entry tried got its new name.
std::string failureReport(const std::vector<Rename>& entries, const std::vector<Outcome>& outcomes);

}  // namespace tobrelk::renaming
