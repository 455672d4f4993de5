/*
 * Finds a listing's entries by name through a hash table with linear probing. Filling and
 * searching walk the slots the same way from the same hash, so a search may stop at the first
 * empty slot.
 */
#include "DirectoryIndex.h"

#include <bit>
#include <functional>

namespace tobrelk::history {

// Three entries give bit_ceil(8) = 8 slots and mask 7; none gives 2, so an empty slot always ends
// a search.
DirectoryIndex::DirectoryIndex(const std::vector<platform::DirectoryEntry>& entries)
    : entries_(entries),
      // At most half the slots full keeps runs of probes short.
      slots_(std::bit_ceil(2 * entries.size() + 2)),
      mask_(slots_.size() - 1) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t hash = hashOf(entries[i].name);
        const auto check = static_cast<std::uint32_t>(hash >> 32);
        std::size_t slot = hash & mask_;
        while (slots_[slot].entry != 0) slot = (slot + 1) & mask_;
        slots_[slot] = {check, static_cast<std::uint32_t>(i + 1)};
    }
}

std::size_t DirectoryIndex::find(std::string_view name) const {
    return find(name, hashOf(name));
}

std::size_t DirectoryIndex::hashOf(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}

std::size_t DirectoryIndex::find(std::string_view name, std::size_t hash) const {
    const auto check = static_cast<std::uint32_t>(hash >> 32);
    for (std::size_t slot = hash & mask_; slots_[slot].entry != 0; slot = (slot + 1) & mask_) {
        const std::size_t entry = slots_[slot].entry - 1;
        // Different names can share a check, so the name decides.
        if (slots_[slot].check == check && entries_[entry].name == name) return entry;
    }
    return kNotFound;
}

}  // namespace tobrelk::history
