#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "BatchEntries.h"

namespace tobrelk::renaming {

// The names of a batch's entries, old and new, each known by the key of the place where it
// was first met. Runs look names up several times per file over 100 000 files and more, so
// the keys sit in one open-addressed array rather than a node per name, and they stand for
// the names rather than copy or point to them: a million entries' two names then cost the
// table 16 MB of slots alone.
class NameTable {
  public:
    using Key = std::uint32_t;
    static constexpr Key kNotFound = UINT32_MAX;

    // Where the names of entry `entry` are met.
    static Key oldName(std::size_t entry) { return static_cast<Key>(2 * entry); }
    static Key newName(std::size_t entry) { return static_cast<Key>(2 * entry + 1); }
    // Every key of `entries` entries is below this.
    static std::size_t keysOf(std::size_t entries) { return 2 * entries; }

    // Room for `expected` names of `entries` before the array grows. `entries` must outlive
    // the table and hold fewer than 2^31 entries.
    NameTable(BatchEntries entries, std::size_t expected);

    // The key of the first place the name at `key` was met, and whether it is `key` itself,
    // met now for the first time.
    std::pair<Key, bool> insert(Key key);
    // The key of the first place `name` was met; kNotFound when it never was.
    Key find(std::string_view name) const;

    std::string_view name(Key key) const;

  private:
    // The slot holding `name`, or the empty slot where it would go.
    std::size_t slotOf(std::string_view name) const;
    void grow(std::size_t slotCount);

    BatchEntries entries_;
    std::size_t size_ = 0;
    // Per slot: the key of a name, or kNotFound for an empty slot.
    std::vector<Key> slots_;
};

}  // namespace tobrelk::renaming
