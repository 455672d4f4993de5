#include "NameTable.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace tobrelk::renaming {
namespace {

// At most half full, so that a look-up seldom probes more than a slot or two.
std::size_t slotsFor(std::size_t names) {
    return std::bit_ceil(std::max<std::size_t>(16, 2 * names));
}

std::uint64_t hashOf(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}

constexpr std::uint64_t kKeyBits = 0xffffffff;

std::uint64_t slotValue(std::uint64_t hash, NameTable::Key key) {
    return (hash & ~kKeyBits) | (std::uint64_t{key} + 1);
}

NameTable::Key keyIn(std::uint64_t slot) {
    return static_cast<NameTable::Key>((slot & kKeyBits) - 1);
}

}  // namespace

NameTable::NameTable(const std::vector<Rename>& entries, std::size_t expected)
    : entries_(entries), slots_(slotsFor(expected), 0) {}

std::string_view NameTable::name(Key key) const {
    const Rename& entry = entries_[key / 2];
    return key % 2 == 0 ? entry.from : entry.to;
}

std::size_t NameTable::slotOf(std::string_view name, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t value = slots_[slot];
        if (value == 0) return slot;
        if ((value & ~kKeyBits) == (hash & ~kKeyBits) && this->name(keyIn(value)) == name) {
            return slot;
        }
    }
}

std::pair<NameTable::Key, bool> NameTable::insert(Key key) {
    if (2 * (size_ + 1) > slots_.size()) grow(slotsFor(size_ + 1));
    const std::string_view name = this->name(key);
    const std::uint64_t hash = hashOf(name);
    std::uint64_t& slot = slots_[slotOf(name, hash)];
    if (slot != 0) return {keyIn(slot), false};
    slot = slotValue(hash, key);
    ++size_;
    return {key, true};
}

NameTable::Key NameTable::find(std::string_view name) const {
    const std::uint64_t slot = slots_[slotOf(name, hashOf(name))];
    return slot == 0 ? kNotFound : keyIn(slot);
}

void NameTable::grow(std::size_t slots) {
    std::vector<std::uint64_t> old(slots, 0);
    old.swap(slots_);
    for (const std::uint64_t value : old) {
        if (value == 0) continue;
        const std::string_view name = this->name(keyIn(value));
        slots_[slotOf(name, hashOf(name))] = value;
    }
}

}  // namespace tobrelk::renaming
