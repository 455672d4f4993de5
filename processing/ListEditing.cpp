/*
 * Works out list places after deletions, from numbers alone.
 */
#include "ListEditing.h"

#include <algorithm>

namespace tobrelk::processing {

int rowAfterDeletion(int deleted, int remaining) {
    // With 3 entries left, row 3 gives 2 and row 1 stays 1.
    return deleted == remaining ? deleted - 1 : deleted;
}

std::vector<std::uint32_t> entriesKept(std::size_t entries,
                                       const std::vector<std::uint32_t>& deleted) {
    std::vector<std::uint32_t> kept;
    kept.reserve(entries - std::min(entries, deleted.size()));
    auto next = deleted.begin();
    for (std::uint32_t place = 0; place < entries; ++place) {
        // One pass relies on ascending, distinct places: a repeated one would stall `next` and
        // keep the later ones.
        if (next != deleted.end() && *next == place) {
            ++next;
        } else {
            kept.push_back(place);
        }
    }
    return kept;
}

}  // namespace tobrelk::processing
