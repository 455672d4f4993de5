#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tobrelk::bench {

// The bare system work behind each operation, in plain C++.

// readdir and lstat of every entry, then a sort of the names.
std::vector<std::string> listWithLstatAndSort(const std::string& directory);

// renameat2 of every pair, never replacing.
void renameAll(const std::vector<std::pair<std::string, std::string>>& renames);

// stat of every name, adding up the sizes.
long long statAll(const std::vector<std::string>& names);

// strtol of every entry, then a sort of the values.
std::vector<long> parseAndSort(const std::vector<std::string>& entries);

// The names whose text ends with the extension.
std::vector<std::string> namesEndingWith(const std::vector<std::string>& names,
                                         const std::string& extension);

}  // namespace tobrelk::bench
