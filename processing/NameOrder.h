#pragma once

#include <string>
#include <vector>

namespace tobrelk::processing {

// Sorts file names alphabetically without regard to case, as the lists show them; names that
// differ only in case keep a fixed order by their bytes.
void sortNamesIgnoringCase(std::vector<std::string>& names);

}  // namespace tobrelk::processing
