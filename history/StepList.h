#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/FileName.h"
#include "renaming/RenameList.h"

namespace tobrelk::history {

// One rename of a journal, with what tells the file it moves from another that took its name.
struct JournalStep {
    platform::FileName from;
    platform::FileName to;
    // 0 where the file system gives no usable number.
    std::uint64_t inode = 0;
    // Nanoseconds since the epoch; 0 where unknown, as before the file was first renamed.
    std::uint64_t birth = 0;
    // Recorded only where the file system gives no usable inode numbers; -1 otherwise.
    std::int64_t size = -1;
    bool operator==(const JournalStep&) const = default;
};

// Steps of a journal packed: their names in one buffer, as RenameList holds them, beside their
// numbers. An undo holds a million steps while it runs: as JournalStep they took 88 MB.
class StepList {
  public:
    void push_back(const JournalStep& step);
    // Step `i` of `steps`.
    void push_back(const StepList& steps, std::size_t i);
    void reserve(std::size_t steps);
    // Gives back the room the names were given beyond their own.
    void shrink_to_fit() { names_.shrink_to_fit(); }

    std::size_t size() const { return names_.size(); }
    bool empty() const { return names_.empty(); }
    std::string_view from(std::size_t i) const { return names_[i].from; }
    std::string_view to(std::size_t i) const { return names_[i].to; }
    std::uint64_t inode(std::size_t i) const { return inodes_[i]; }
    std::uint64_t birth(std::size_t i) const { return births_[i]; }
    std::int64_t fileSize(std::size_t i) const { return sized_ ? sizes_[i] : -1; }
    // Whether any step records its file's size.
    bool sized() const { return sized_; }
    JournalStep operator[](std::size_t i) const;

    // Keeps the steps `kept(i)` tells, in order, where they are.
    template <typename Kept>
    void keepIf(Kept kept) {
        std::size_t next = 0;
        names_.keepIf([&](std::size_t i) {
            if (!kept(i)) return false;
            inodes_[next] = inodes_[i];
            births_[next] = births_[i];
            if (sized_) sizes_[next] = sizes_[i];
            ++next;
            return true;
        });
        inodes_.resize(next);
        births_.resize(next);
        if (sized_) sizes_.resize(next);
    }

  private:
    renaming::RenameList names_;
    std::vector<std::uint64_t> inodes_;
    std::vector<std::uint64_t> births_;
    // Held only once a step records a size.
    std::vector<std::int64_t> sizes_;
    bool sized_ = false;
};

}  // namespace tobrelk::history
