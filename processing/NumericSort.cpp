#include "NumericSort.h"

#include <algorithm>

#include "IntegerConversion.h"

namespace tobrelk::processing {
namespace {

struct Keyed {
    std::int32_t value;
    std::size_t position;
};

}  // namespace

int CompareNombres(std::int32_t first, std::int32_t second) {
    return first > second ? 1 : first < second ? -1 : 0;
}

std::vector<std::string> sortByValue(std::vector<std::string> entries) {
    if (entries.size() < 2) return entries;
    // Every entry is converted before anything moves, so a failure leaves nothing half sorted.
    std::vector<Keyed> keys;
    keys.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) keys.push_back({strToInt(entries[i]), i});
    std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) {
        return CompareNombres(a.value, b.value) < 0;
    });
    std::vector<std::string> sorted;
    sorted.reserve(entries.size());
    for (const Keyed& key : keys) sorted.push_back(std::move(entries[key.position]));
    return sorted;
}

}  // namespace tobrelk::processing
