#include "NameOrder.h"

#include <QString>
#include <algorithm>
#include <numeric>

namespace tobrelk::processing {

void sortNamesIgnoringCase(std::vector<std::string>& names) {
    // Fold each name once; comparing folded keys is then a plain code-unit comparison.
    std::vector<QString> keys;
    keys.reserve(names.size());
    for (const auto& name : names) {
        keys.push_back(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toCaseFolded());
    }
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (const int byKey = QString::compare(keys[a], keys[b]); byKey != 0) return byKey < 0;
        return names[a] < names[b];
    });
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (const std::size_t index : order) sorted.push_back(std::move(names[index]));
    names = std::move(sorted);
}

}  // namespace tobrelk::processing
