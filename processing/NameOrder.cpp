#include "NameOrder.h"

#include <QString>
#include <algorithm>
#include <cstdint>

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

// How many leading bytes all keys share.
std::size_t commonPrefixLength(const std::vector<std::string>& keys) {
    if (keys.empty()) return 0;
    std::size_t length = keys.front().size();
    for (const auto& key : keys) {
        const std::size_t limit = std::min(length, key.size());
        length = static_cast<std::size_t>(
            std::mismatch(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(limit),
                          keys.front().begin())
                .first -
            key.begin());
    }
    return length;
}

// Eight bytes of the key from `offset`, zero-padded, as a number that orders as the bytes do.
std::uint64_t headAt(const std::string& key, std::size_t offset) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const std::size_t at = offset + i;
        head = (head << 8) | (at < key.size() ? static_cast<unsigned char>(key[at]) : 0U);
    }
    return head;
}

}  // namespace

void sortNamesIgnoringCase(std::vector<std::string>& names) {
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const auto& name : names) keys.push_back(foldedKey(name));
    // Names of one folder often share a start ("IMG_", "photo0"); the eight bytes after it
    // settle most comparisons as integers, without reaching for the keys themselves.
    const std::size_t shared = commonPrefixLength(keys);
    struct Item {
        std::uint64_t head;
        std::size_t index;
    };
    std::vector<Item> order;
    order.reserve(names.size());
    for (std::size_t i = 0; i < keys.size(); ++i) order.push_back({headAt(keys[i], shared), i});
    std::sort(order.begin(), order.end(), [&](const Item& a, const Item& b) {
        if (a.head != b.head) return a.head < b.head;
        if (const int byKey = keys[a.index].compare(keys[b.index]); byKey != 0) return byKey < 0;
        return names[a.index] < names[b.index];
    });
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (const Item& item : order) sorted.push_back(std::move(names[item.index]));
    names = std::move(sorted);
}

}  // namespace tobrelk::processing
