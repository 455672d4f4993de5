#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Rename.h"

namespace tobrelk::renaming {

// Renames packed one after the other in one buffer. A run keeps its undo for as long as the
// program runs: for a million files, two strings per file would cost 64 MB, these some 40.
// The names are names of files, which hold no NUL: a NUL ends each one.
class RenameList {
  public:
    struct View {
        std::string_view from;
        std::string_view to;
    };

    // Room for `renames` renames whose names take `bytes` bytes together.
    void reserve(std::size_t renames, std::size_t bytes);
    void push_back(std::string_view from, std::string_view to);

    std::size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    View operator[](std::size_t i) const;

    bool operator==(const RenameList&) const = default;

  private:
    std::string bytes_;
    // Where each rename's names start in bytes_.
    std::vector<std::size_t> starts_;
};

}  // namespace tobrelk::renaming
