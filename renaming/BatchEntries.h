#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "Rename.h"
#include "RenameList.h"

namespace tobrelk::renaming {

// The entries of a batch as the batch reads them: a run's renames as it made them, or renames
// packed in one buffer, so that an undo of a million files need not copy them into two strings
// each (64 MB). A view: what it is made from must outlive it, a braced list the call it is given
// to.
class BatchEntries {
  public:
    BatchEntries(const std::vector<Rename>& renames) : renames_(renames) {}
    BatchEntries(std::initializer_list<Rename> renames) : renames_(renames) {}
    BatchEntries(const RenameList& packed) : packed_(&packed) {}

    std::size_t size() const { return packed_ ? packed_->size() : renames_.size(); }
    bool empty() const { return size() == 0; }
    RenameList::View operator[](std::size_t i) const {
        if (packed_) return (*packed_)[i];
        return {renames_[i].from, renames_[i].to};
    }

  private:
    std::span<const Rename> renames_;
    const RenameList* packed_ = nullptr;
};

}  // namespace tobrelk::renaming
