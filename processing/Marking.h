#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tobrelk::processing {

// Selection flags of a file list, one per entry, in the list's order.
using Marks = std::vector<char>;

// The extension text that stands for every file.
inline constexpr std::string_view kAllFiles = "*.*";

// Turns on the flag of every name whose extension equals `extension` exactly, or of every
// name when `extension` is "*.*". No flag is turned off.
void markByExtension(const std::vector<std::string>& names, Marks& marks,
                     std::string_view extension);

// Turns on the flag of every name among `wanted`, bytes compared exactly. No flag is turned off.
void markNamed(const std::vector<std::string>& names, Marks& marks,
               const std::vector<std::string>& wanted);

// How many flags are on.
std::size_t markedCount(const Marks& marks);

// Appends the names whose flag is on to `entries`, in list order.
void appendMarkedNames(const std::vector<std::string>& names, const Marks& marks,
                       std::vector<std::string>& entries);

}  // namespace tobrelk::processing
