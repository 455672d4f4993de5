#include "NameOrder.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include <QString>

namespace tobrelk::processing {
namespace {

bool isAscii(std::string_view name) {
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A name beyond ASCII folded through Unicode, as UTF-8 bytes: comparing these bytes orders by
// code point.
std::string foldedKey(std::string_view name) {
    const auto text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return text.toCaseFolded().toStdString();
}

unsigned char foldedAscii(char c) {
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

// A name's sort key: its folded bytes, stored for names beyond ASCII, folded as read for the
// others, which spares a copy of every name of a large folder.
struct Key {
    std::string_view bytes;
    bool foldAsRead;

    unsigned char at(std::size_t i) const {
        return foldAsRead ? foldedAscii(bytes[i]) : static_cast<unsigned char>(bytes[i]);
    }
};

int compareFrom(const Key& a, const Key& b, std::size_t from) {
    const std::size_t common = std::min(a.bytes.size(), b.bytes.size());
    for (std::size_t i = from; i < common; ++i) {
        if (a.at(i) != b.at(i)) return a.at(i) < b.at(i) ? -1 : 1;
    }
    return a.bytes.size() == b.bytes.size() ? 0 : (a.bytes.size() < b.bytes.size() ? -1 : 1);
}

// Eight bytes of the key from `offset`, zero-padded, as a number that orders as the bytes do.
std::uint64_t headAt(const Key& key, std::size_t offset) {
    std::uint64_t head = 0;
    for (std::size_t i = offset; i < offset + 8; ++i) {
        head = (head << 8) | (i < key.bytes.size() ? key.at(i) : 0U);
    }
    return head;
}

constexpr std::uint32_t kFoldAsRead = UINT32_MAX;

// A name's place before the sort, where its stored key is (kFoldAsRead for none), and the
// first eight key bytes after the start all keys share.
struct Item {
    std::uint64_t head;
    std::uint32_t index;
    std::uint32_t storedKey;
};

// Puts names[items[i].index] at place i for every i, in place; the indexes are used up.
void permute(std::vector<std::string>& names, std::vector<Item>& items) {
    for (std::size_t start = 0; start < names.size(); ++start) {
        if (items[start].index == start) continue;
        std::string first = std::move(names[start]);
        std::size_t place = start;
        while (items[place].index != start) {
            const std::size_t source = items[place].index;
            names[place] = std::move(names[source]);
            items[place].index = static_cast<std::uint32_t>(place);
            place = source;
        }
        names[place] = std::move(first);
        items[place].index = static_cast<std::uint32_t>(place);
    }
}

}  // namespace

bool nameBefore(std::string_view a, std::string_view b) {
    // Stored as the sort stores them, for names beyond ASCII alone.
    std::string storedA;
    std::string storedB;
    const auto keyOf = [](std::string_view name, std::string& stored) -> Key {
        if (isAscii(name)) return {name, true};
        stored = foldedKey(name);
        return {stored, false};
    };
    const int byKey = compareFrom(keyOf(a, storedA), keyOf(b, storedB), 0);
    return byKey != 0 ? byKey < 0 : a < b;
}

void sortNamesIgnoringCase(std::vector<std::string>& names) {
    std::vector<std::string> storedKeys;
    std::vector<Item> items(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        items[i].index = static_cast<std::uint32_t>(i);
        items[i].storedKey = kFoldAsRead;
        if (!isAscii(names[i])) {
            items[i].storedKey = static_cast<std::uint32_t>(storedKeys.size());
            storedKeys.push_back(foldedKey(names[i]));
        }
    }
    const auto keyOf = [&](const Item& item) -> Key {
        if (item.storedKey == kFoldAsRead) return {names[item.index], true};
        return {storedKeys[item.storedKey], false};
    };
    // Names of one folder often share a start ("IMG_", "photo0"); the eight bytes after it
    // settle most comparisons as integers, without reaching for the names themselves.
    std::size_t shared = 0;
    if (!items.empty()) {
        const Key first = keyOf(items.front());
        shared = first.bytes.size();
        for (const Item& item : items) {
            const Key key = keyOf(item);
            std::size_t i = 0;
            while (i < std::min(shared, key.bytes.size()) && key.at(i) == first.at(i)) ++i;
            shared = i;
        }
    }
    for (Item& item : items) item.head = headAt(keyOf(item), shared);
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        if (a.head != b.head) return a.head < b.head;
        if (const int byKey = compareFrom(keyOf(a), keyOf(b), shared); byKey != 0) {
            return byKey < 0;
        }
        return names[a.index] < names[b.index];
    });
    permute(names, items);
}

}  // namespace tobrelk::processing
