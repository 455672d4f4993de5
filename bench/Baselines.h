#pragma once

#include <string>
#include <vector>

namespace tobrelk::bench {

// The bare system work behind each operation, in plain C++.

// readdir and lstat of every entry, then a sort of the names.
std::vector<std::string> listWithLstatAndSort(const std::string& directory);

}  // namespace tobrelk::bench
