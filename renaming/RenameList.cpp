/*
 * Appends each rename as two NUL-ended names in bytes_ and reads them back as views into that
 * buffer, which hold until it is changed or reallocated. starts_ has one entry per rename, packed
 * or apart, so its size is the count; operator[] asks withNul_ first and only then packedAt.
 */
#include "RenameList.h"

#include <stdexcept>

#include "platform/Translation.h"

namespace tobrelk::renaming {

RenameList::RenameList(std::initializer_list<Rename> renames) {
    for (const Rename& rename : renames) push_back(rename.from, rename.to);
}

RenameList::RenameList(const std::vector<Rename>& renames) {
    for (const Rename& rename : renames) push_back(rename.from, rename.to);
}

void RenameList::reserve(std::size_t renames, std::size_t bytes) {
    starts_.reserve(renames);
    // Each name with the NUL that ends it.
    bytes_.reserve(bytes + 2 * renames);
}

void RenameList::push_back(std::string_view from, std::string_view to) {
    if (bytes_.size() > UINT32_MAX) {
        throw std::length_error(platform::translate(
            "RenameList",
            "Les noms des fichiers à renommer dépassent 4\u00a0Go\u00a0: ils sont "
            "trop nombreux pour un seul renommage"));
    }
    const auto place = static_cast<std::uint32_t>(starts_.size());
    // For a rename kept apart this only fills its place, and the next packed one gets the same
    // start. Adding a to b, then cd to e, gives starts 0 and 4.
    starts_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    if (from.find('\0') != std::string_view::npos || to.find('\0') != std::string_view::npos) {
        withNul_.push_back({place, Rename{platform::FileName(from), platform::FileName(to)}});
        return;
    }
    bytes_.append(from).push_back('\0');
    bytes_.append(to).push_back('\0');
}

RenameList::View RenameList::operator[](std::size_t i) const {
    // This must come before packedAt: the start of a rename kept apart leads to another's names or
    // to the buffer's end. The binary search relies on ascending places.
    if (!withNul_.empty()) {
        const auto apart = std::lower_bound(
            withNul_.begin(), withNul_.end(), i,
            [](const auto& rename, std::size_t place) { return rename.first < place; });
        if (apart != withNul_.end() && apart->first == i) {
            return {apart->second.from, apart->second.to};
        }
    }
    return packedAt(starts_[i]);
}

RenameList::View RenameList::packedAt(std::size_t start) const {
    const std::string_view from(bytes_.data() + start);
    return {from, std::string_view(from.data() + from.size() + 1)};
}

void RenameList::shrink_to_fit() {
    bytes_.shrink_to_fit();
    starts_.shrink_to_fit();
    withNul_.shrink_to_fit();
}

void RenameList::swap(RenameList& other) noexcept {
    bytes_.swap(other.bytes_);
    starts_.swap(other.starts_);
    withNul_.swap(other.withNul_);
}

}  // namespace tobrelk::renaming
