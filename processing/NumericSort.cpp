/*
 * Converts each entry to an integer once, sorts the pairs of value and index, then writes out the
 * indexes.
 */
#include "NumericSort.h"

#include <algorithm>
#include <numeric>

#include "IntegerConversion.h"

namespace tobrelk::processing {
namespace {

// An entry's value and index in eight bytes, so that the sort moves little.
struct Keyed {
    std::int32_t value;
    std::uint32_t index;
};

}  // namespace

std::vector<std::uint32_t> valueOrder(const std::vector<std::string>& entries) {
    std::vector<std::uint32_t> order(entries.size());
    if (entries.size() < 2) {
        std::iota(order.begin(), order.end(), 0);
        return order;
    }
    // All conversions come before the sort, so one that throws leaves no partial order behind.
    // "10", "9", "9" give the order 1, 2, 0.
    std::vector<Keyed> keys(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        keys[i] = {strToInt(entries[i]), static_cast<std::uint32_t>(i)};
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) {
        return CompareNombres(a.value, b.value) < 0;
    });
    // The index travelled with its value, so it still names the entry's place in the list
    // received.
    for (std::size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].index;
    return order;
}

}  // namespace tobrelk::processing
