#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace tobrelk::renaming {

// Numbers names from 0 in the order they are first met. The names are views: their strings
// must outlive the table. Runs look names up several times per file over 100 000 files and
// more, so the ids sit in one open-addressed array rather than a node per name, which would
// cost an allocation, a cache miss and some 50 bytes more per name.
class NameTable {
  public:
    static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

    // Room for `expected` names before the array grows.
    explicit NameTable(std::size_t expected = 0);

    // The id of `name`, and whether it was new and numbered now.
    std::pair<std::size_t, bool> insert(std::string_view name);
    // The id of `name`; kNotFound when it was never inserted.
    std::size_t find(std::string_view name) const;

    std::size_t size() const { return names_.size(); }
    std::string_view name(std::size_t id) const { return names_[id]; }

  private:
    // The slot holding `name`, or the empty slot where it would go.
    std::size_t slotOf(std::string_view name, std::uint64_t hash) const;
    void grow(std::size_t slots);

    std::vector<std::string_view> names_;
    // Per slot: the high half of the name's hash and its id plus one; 0 for an empty slot.
    std::vector<std::uint64_t> slots_;
};

}  // namespace tobrelk::renaming
