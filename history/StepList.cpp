/*
 * Splits each step over parallel arrays that share one index, and joins them again when a step is
 * read.
 */
#include "StepList.h"

namespace tobrelk::history {

void StepList::push_back(const JournalStep& step) {
    if (step.size >= 0 && !sized_) {
        // Must precede the push to names_, which size() counts: a first size on the fourth step
        // backfills three -1 entries.
        sizes_.assign(size(), -1);
        sized_ = true;
    }
    names_.push_back(step.from, step.to);
    inodes_.push_back(step.inode);
    births_.push_back(step.birth);
    if (sized_) sizes_.push_back(step.size);
}

void StepList::push_back(const StepList& steps, std::size_t i) {
    push_back(steps[i]);
}

void StepList::reserve(std::size_t steps) {
    // The names' total length is unknown here, hence 0 bytes.
    names_.reserve(steps, 0);
    inodes_.reserve(steps);
    births_.reserve(steps);
}

JournalStep StepList::operator[](std::size_t i) const {
    return {platform::FileName(from(i)), platform::FileName(to(i)), inode(i), birth(i),
            fileSize(i)};
}

}  // namespace tobrelk::history
