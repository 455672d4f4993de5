/*
 * Insertion, look-up and growth share one linear probe, which starts at a name's hash and reads
 * names back from the entries through the keys in the slots.
 */
#include "NameTable.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace tobrelk::renaming {
namespace {

// At most half full, so that a look-up seldom probes more than a slot or two.
std::size_t slotsFor(std::size_t names) {
    // A power of two lets slotOf wrap with a mask: 9 names ask for 18 slots and get 32.
    return std::bit_ceil(std::max<std::size_t>(16, 2 * names));
}

std::uint64_t hashOf(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}

}  // namespace

NameTable::NameTable(BatchEntries entries, std::size_t expected)
    : entries_(entries), slots_(slotsFor(expected), kNotFound) {}

std::string_view NameTable::name(Key key) const {
    const RenameList::View entry = entries_[key / 2];
    // Key 7, for example, is the new name of entry 3.
    return key % 2 == 0 ? entry.from : entry.to;
}

std::size_t NameTable::slotOf(std::string_view name) const {
    const std::size_t mask = slots_.size() - 1;
    // Ends even for an absent name, since insert keeps at least half the slots empty.
    for (std::size_t slot = hashOf(name) & mask;; slot = (slot + 1) & mask) {
        const Key key = slots_[slot];
        if (key == kNotFound || this->name(key) == name) return slot;
    }
}

std::pair<NameTable::Key, bool> NameTable::insert(Key key) {
    // Must precede taking the slot reference, as growing replaces the array; with 8 names in 16
    // slots, the next insert grows it, even for a duplicate.
    if (2 * (size_ + 1) > slots_.size()) grow(slotsFor(size_ + 1));
    Key& slot = slots_[slotOf(this->name(key))];
    if (slot != kNotFound) return {slot, false};
    slot = key;
    ++size_;
    return {key, true};
}

NameTable::Key NameTable::find(std::string_view name) const {
    // A miss ends on an empty slot, whose value is already kNotFound.
    return slots_[slotOf(name)];
}

void NameTable::grow(std::size_t slotCount) {
    std::vector<Key> old(slotCount, kNotFound);
    old.swap(slots_);
    // The old keys stand for distinct names, so each probe ends at an empty slot and size_ stays
    // right.
    for (const Key key : old) {
        if (key != kNotFound) slots_[slotOf(name(key))] = key;
    }
}

}  // namespace tobrelk::renaming
