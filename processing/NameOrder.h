#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tobrelk::processing {

// Sorts file names alphabetically without regard to case, as the lists show them; names that
// differ only in case keep a fixed order by their bytes.
void sortNamesIgnoringCase(std::vector<std::string>& names);

// Whether `a` comes before `b` in that order.
bool nameBefore(std::string_view a, std::string_view b);

}  // namespace tobrelk::processing
