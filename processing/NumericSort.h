#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tobrelk::processing {

// Three-way comparison of two entries' integer values: 1 when the first is greater, -1 when
// it is smaller, 0 when they are equal.
// Inline, as sorting calls it a few million times.
constexpr int CompareNombres(std::int32_t first, std::int32_t second) {
    return first > second ? 1 : first < second ? -1 : 0;
}

// The order of the entries by ascending integer value, as the index of the entry that goes
// to each place; entries of equal value keep their order. Fewer than two entries keep theirs,
// whatever they hold. Otherwise throws ConversionError for the first entry, in list order,
// that is not an integer.
std::vector<std::uint32_t> valueOrder(const std::vector<std::string>& entries);

}  // namespace tobrelk::processing
