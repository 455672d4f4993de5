#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace tobrelk::history {

// The entries of one listing found by name. The slots of one flat array point into the
// listing, so that indexing 100 000 entries costs no allocation per entry, and a name the
// listing lacks is usually told by one slot, without reading any name.
class DirectoryIndex {
  public:
    static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);
    // The most entries a listing may have to be indexed.
    static constexpr std::size_t kMaxEntries = UINT32_MAX - 1;

    // `entries` must outlive the index; it holds at most kMaxEntries.
    explicit DirectoryIndex(const std::vector<platform::DirectoryEntry>& entries);

    // The position in the listing of the entry named `name`, or kNotFound.
    std::size_t find(std::string_view name) const;

  private:
    struct Slot {
        // The upper half of the name's hash, compared before the name itself.
        std::uint32_t check = 0;
        // The entry's position plus one; 0 for an empty slot.
        std::uint32_t entry = 0;
    };

    static std::size_t hashOf(std::string_view name);
    std::size_t find(std::string_view name, std::size_t hash) const;

    const std::vector<platform::DirectoryEntry>& entries_;
    std::vector<Slot> slots_;
    std::size_t mask_;
};

}  // namespace tobrelk::history
