#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace tobrelk::processing {

// A new order of the processing list: the index of the entry that goes to each place.
using ListOrder = std::vector<std::uint32_t>;

// Each of the sorts below lists the current directory once. The entries that are files of it
// come first, sorted; the others (a size-report line, a file gone since) keep their order after
// them. Entries that compare equal keep their order.

// Natural order for a French reader: digits as numbers ("img2" before "img10"), letters
// without regard to case or accents first; names that collate alike by their bytes.
ListOrder orderByName(const std::vector<std::string>& entries,
                      const platform::FileSystem& fileSystem);
// Smallest file first.
ListOrder orderBySize(const std::vector<std::string>& entries,
                      const platform::FileSystem& fileSystem);
// Oldest modification first.
ListOrder orderByModification(const std::vector<std::string>& entries,
                              const platform::FileSystem& fileSystem);

// Called after each file whose date was read, and between the reads of one file with the count
// of those done before it; false stops the reading, in the middle of a file too.
using DateProgress = std::function<bool(std::size_t done, std::size_t total)>;

struct DateTakenOrder {
    ListOrder order;
    // The files that hold no date taken, placed by their modification time instead.
    std::size_t withoutDate = 0;
};

// Earliest taken first, by each file's Exif date; a file without one by its modification
// time. None when `progress` stopped the reading.
std::optional<DateTakenOrder> orderByDateTaken(const std::vector<std::string>& entries,
                                               const platform::FileSystem& fileSystem,
                                               const DateProgress& progress);

struct AlbumTrackOrder {
    ListOrder order;
    // The files whose tags give neither an album nor a track number, placed after the songs.
    std::size_t withoutTags = 0;
};

// Songs by album, disc and track number, as orderByAlbumAndTrack orders them by their tags,
// read off the caller's thread; `progress` is told of the reading as it goes, on the caller's
// thread. None when `progress` stopped the reading.
std::optional<AlbumTrackOrder> orderByAlbumAndTrack(const std::vector<std::string>& entries,
                                                    const platform::FileSystem& fileSystem,
                                                    const DateProgress& progress);

// The entries in the opposite order.
ListOrder reversedOrder(std::size_t entries);

// The entries with those at the places `moved` (ascending) taken out and put back, in their
// order, just before the entry now at place `before` (`entries` for the end); the others keep
// their order.
ListOrder orderMovingEntries(std::size_t entries, const std::vector<std::uint32_t>& moved,
                             std::size_t before);

// The entries with each of those at the places `shifted` (ascending) one place up (`places`
// -1) or down (1), past the neighbour that is not shifted. None moves when one of them is
// already at that end, so that a group keeps its shape.
ListOrder orderShiftingEntries(std::size_t entries, const std::vector<std::uint32_t>& shifted,
                               int places);

}  // namespace tobrelk::processing
