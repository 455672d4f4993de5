#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "BatchEntries.h"
#include "BatchPlan.h"

namespace tobrelk::renaming {

// What a batch changed of the names the file list shows: of each entry whose file left its old
// name, that name left, and the new one came when the file took it; hidden names, which the list
// never shows, are left out.
struct NameChanges {
    // Views into the entries, which must outlive them.
    std::vector<std::string_view> left;
    std::vector<std::string> came;
};

NameChanges nameChanges(BatchEntries entries, const std::vector<Outcome>& outcomes);

}  // namespace tobrelk::renaming
