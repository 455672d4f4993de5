#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Rename.h"

namespace tobrelk::renaming {

// Renames packed one after the other in one buffer. A run keeps its undo for as long as the
// program runs: for a million files, two strings per file would cost 64 MB, these some 30.
// A NUL ends each name, so that the file system can be handed the names where they are; the
// rare rename with a NUL within a name, which no file has and the batch refuses, is kept apart
// whole. The renames start within the first 4 GB of the buffer, so that each costs 4 bytes of
// place beside its names.
class RenameList {
  public:
    struct View {
        std::string_view from;
        std::string_view to;
    };

    // The renames in order, each as a View.
    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = View;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = View;

        Iterator() = default;
        Iterator(const RenameList& list, std::size_t i) : list_(&list), i_(i) {}
        View operator*() const { return (*list_)[i_]; }
        Iterator& operator++() {
            ++i_;
            return *this;
        }
        Iterator operator++(int) { return {*list_, i_++}; }
        bool operator==(const Iterator& other) const { return i_ == other.i_; }

      private:
        const RenameList* list_ = nullptr;
        std::size_t i_ = 0;
    };

    RenameList() = default;
    // Renames held apart, packed: a few, as a test writes them.
    RenameList(std::initializer_list<Rename> renames);
    RenameList(const std::vector<Rename>& renames);

    // Room for `renames` renames whose names take `bytes` bytes together.
    void reserve(std::size_t renames, std::size_t bytes);
    // Throws std::length_error, adding nothing, when the renames held already take 4 GB.
    void push_back(std::string_view from, std::string_view to);

    std::size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    View operator[](std::size_t i) const;
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }
    // Gives back the room reserved beyond the renames held.
    void shrink_to_fit();
    void swap(RenameList& other) noexcept;

    // Keeps the renames `kept(i)` tells, in order, where they are: no second buffer.
    template <typename Kept>
    void keepIf(Kept kept) {
        std::size_t next = 0;
        std::size_t end = 0;
        auto apart = withNul_.begin();
        auto apartKept = withNul_.begin();
        for (std::size_t i = 0; i < starts_.size(); ++i) {
            const bool isApart = apart != withNul_.end() && apart->first == i;
            if (isApart) {
                if (kept(i)) {
                    *apartKept = {static_cast<std::uint32_t>(next), std::move(apart->second)};
                    ++apartKept;
                    starts_[next++] = static_cast<std::uint32_t>(end);
                }
                ++apart;
                continue;
            }
            const std::size_t start = starts_[i];
            const View names = packedAt(start);
            const std::size_t after = start + names.from.size() + names.to.size() + 2;
            if (!kept(i)) continue;
            if (end != start) {
                std::copy(bytes_.begin() + static_cast<std::ptrdiff_t>(start),
                          bytes_.begin() + static_cast<std::ptrdiff_t>(after),
                          bytes_.begin() + static_cast<std::ptrdiff_t>(end));
            }
            starts_[next++] = static_cast<std::uint32_t>(end);
            end += after - start;
        }
        bytes_.resize(end);
        starts_.resize(next);
        withNul_.erase(apartKept, withNul_.end());
    }

    bool operator==(const RenameList&) const = default;

  private:
    // The names packed from `start` on.
    View packedAt(std::size_t start) const;

    std::string bytes_;
    // Where each rename's names start in bytes_.
    std::vector<std::uint32_t> starts_;
    // The renames with a NUL within a name, by their place, in order.
    std::vector<std::pair<std::uint32_t, Rename>> withNul_;
};

}  // namespace tobrelk::renaming
