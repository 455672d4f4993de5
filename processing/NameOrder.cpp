#include "NameOrder.h"

#include <QString>
#include <algorithm>
#include <numeric>

namespace tobrelk::processing {
namespace {

// The name with its case folded, as UTF-8 bytes: comparing these bytes orders by code point.
// Most names are ASCII, and folding them needs no decoding at all.
std::string foldedKey(const std::string& name) {
    const bool ascii = std::all_of(name.begin(), name.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        const auto text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        return text.toCaseFolded().toStdString();
    }
    std::string key = name;
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

}  // namespace

void sortNamesIgnoringCase(std::vector<std::string>& names) {
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const auto& name : names) keys.push_back(foldedKey(name));
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (const int byKey = keys[a].compare(keys[b]); byKey != 0) return byKey < 0;
        return names[a] < names[b];
    });
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (const std::size_t index : order) sorted.push_back(std::move(names[index]));
    names = std::move(sorted);
}

}  // namespace tobrelk::processing
