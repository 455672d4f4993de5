#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tobrelk::bench {

// The bare system work behind each operation, in plain C++.

// readdir and lstat of every entry, then a sort of the names.
std::vector<std::string> listWithLstatAndSort(const std::string& directory);

// readdir of every entry's name, as one listing of the directory gives it.
std::vector<std::string> listNames(const std::string& directory);

// One write of the bytes to a new file at `path`, then fsync.
void writeAndSync(const std::string& path, const std::string& bytes);

// renameat2 of every pair, never replacing.
void renameAll(const std::vector<std::pair<std::string, std::string>>& renames);

// What a safe rename must do for every pair: statx to be sure it moves a regular file (and learn
// its birth time for the journal), then renameat2, never replacing.
void checkTypeAndRenameAll(const std::vector<std::pair<std::string, std::string>>& renames);

// For every name, the calls a careful size report makes: stat, a write test (open for
// writing without blocking, fstat, the lock probes, close), then open, fstat and close to
// measure. Adds up the sizes.
long long writeTestAndMeasureAll(const std::vector<std::string>& names);

// Opens every file, reads up to its first `bytes` and closes it. Adds up the bytes read.
long long readStartOfAll(const std::vector<std::string>& names, std::size_t bytes);

// strtol of every entry, then a sort of the values.
std::vector<long> parseAndSort(const std::vector<std::string>& entries);

// The names whose text ends with the extension.
std::vector<std::string> namesEndingWith(const std::vector<std::string>& names,
                                         const std::string& extension);

}  // namespace tobrelk::bench
