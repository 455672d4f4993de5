#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tobrelk::processing {

// Three-way comparison of two entries' integer values: 1 when the first is greater, -1 when
// it is smaller, 0 when they are equal.
int CompareNombres(std::int32_t first, std::int32_t second);

// The entries in ascending order of their integer value; entries of equal value keep their
// order. Fewer than two entries come back as they are, whatever they hold. Otherwise throws
// ConversionError for the first entry, in list order, that is not an integer.
std::vector<std::string> sortByValue(std::vector<std::string> entries);

}  // namespace tobrelk::processing
