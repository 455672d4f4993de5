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

constexpr std::uint64_t kIdBits = 0xffffffff;

std::uint64_t slotValue(std::uint64_t hash, std::size_t id) {
    return (hash & ~kIdBits) | (id + 1);
}

}  // namespace

NameTable::NameTable(std::size_t expected) : slots_(slotsFor(expected), 0) {
    names_.reserve(expected);
}

std::size_t NameTable::slotOf(std::string_view name, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t value = slots_[slot];
        if (value == 0) return slot;
        if ((value & ~kIdBits) == (hash & ~kIdBits) && names_[(value & kIdBits) - 1] == name) {
            return slot;
        }
    }
}

std::pair<std::size_t, bool> NameTable::insert(std::string_view name) {
    if (2 * (names_.size() + 1) > slots_.size()) grow(slotsFor(names_.size() + 1));
    const std::uint64_t hash = hashOf(name);
    std::uint64_t& slot = slots_[slotOf(name, hash)];
    if (slot != 0) return {(slot & kIdBits) - 1, false};
    slot = slotValue(hash, names_.size());
    names_.push_back(name);
    return {names_.size() - 1, true};
}

std::size_t NameTable::find(std::string_view name) const {
    const std::uint64_t slot = slots_[slotOf(name, hashOf(name))];
    return slot == 0 ? kNotFound : (slot & kIdBits) - 1;
}

void NameTable::grow(std::size_t slots) {
    slots_.assign(slots, 0);
    for (std::size_t id = 0; id < names_.size(); ++id) {
        const std::uint64_t hash = hashOf(names_[id]);
        slots_[slotOf(names_[id], hash)] = slotValue(hash, id);
    }
}

}  // namespace tobrelk::renaming
