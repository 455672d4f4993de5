#include "ListOrder.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include <QCollator>
#include <QString>

#include "MusicOrder.h"
#include "NaturalOrder.h"

namespace tobrelk::processing {
namespace {

// The entries that are files of the directory, by index, and the others after them.
struct Parted {
    std::vector<std::uint32_t> files;
    std::vector<std::uint32_t> others;
};

template <typename IsFile>
Parted partFiles(const std::vector<std::string>& entries, IsFile isFile) {
    Parted parted;
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        (isFile(entries[i]) ? parted.files : parted.others).push_back(i);
    }
    return parted;
}

ListOrder joined(Parted parted) {
    parted.files.insert(parted.files.end(), parted.others.begin(), parted.others.end());
    return std::move(parted.files);
}

using DetailsByName = std::unordered_map<std::string_view, const platform::FileDetails*>;

DetailsByName byName(const std::vector<platform::FileDetails>& files) {
    DetailsByName found;
    found.reserve(files.size());
    for (const auto& file : files) found.emplace(file.name, &file);
    return found;
}

// The entries parted by whether the listing holds them as files.
Parted partByListing(const std::vector<std::string>& entries, const DetailsByName& found) {
    return partFiles(entries, [&found](const std::string& entry) { return found.contains(entry); });
}

// The entries parted by whether they are among the names of files that a listing gave.
Parted partByNames(const std::vector<std::string>& entries,
                   const std::vector<platform::FileName>& names) {
    const std::unordered_set<std::string_view> files(names.begin(), names.end());
    return partFiles(entries, [&files](const std::string& entry) { return files.contains(entry); });
}

// The files in the order of their keys, by index of entry, ties kept; the others after them.
ListOrder sortedByKeys(Parted parted, const std::vector<std::int64_t>& keys) {
    std::stable_sort(parted.files.begin(), parted.files.end(),
                     [&keys](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
    return joined(std::move(parted));
}

// Sorts the entries that are files of the directory by a number each of them has.
template <typename KeyOf>
ListOrder orderByDetail(const std::vector<std::string>& entries,
                        const platform::FileSystem& fileSystem, KeyOf keyOf) {
    const auto files = fileSystem.listFileDetails(".");
    const DetailsByName found = byName(files);
    Parted parted = partByListing(entries, found);
    std::vector<std::int64_t> keys(entries.size());
    for (const std::uint32_t i : parted.files) keys[i] = keyOf(*found.at(entries[i]));
    return sortedByKeys(std::move(parted), keys);
}

}  // namespace

ListOrder orderByName(const std::vector<std::string>& entries,
                      const platform::FileSystem& fileSystem) {
    Parted parted = partByNames(entries, fileSystem.listFiles("."));
    const QCollator collator = naturalCollator();
    // A key per name spares the collator a comparison of whole texts at every step of the
    // sort; kept beside its entry's index, the sort reaches it without a look-up.
    struct Keyed {
        QCollatorSortKey key;
        std::uint32_t entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(parted.files.size());
    for (const std::uint32_t i : parted.files) {
        keyed.push_back({collator.sortKey(QString::fromUtf8(
                             entries[i].data(), static_cast<qsizetype>(entries[i].size()))),
                         i});
    }
    // Bytes, then places, break the ties: the order is total, so that an unstable sort gives
    // what a stable one would.
    std::sort(keyed.begin(), keyed.end(), [&entries](const Keyed& a, const Keyed& b) {
        if (const int byCollation = a.key.compare(b.key); byCollation != 0) return byCollation < 0;
        if (const int byBytes = entries[a.entry].compare(entries[b.entry]); byBytes != 0) {
            return byBytes < 0;
        }
        return a.entry < b.entry;
    });
    for (std::size_t place = 0; place < keyed.size(); ++place) {
        parted.files[place] = keyed[place].entry;
    }
    return joined(std::move(parted));
}

ListOrder orderBySize(const std::vector<std::string>& entries,
                      const platform::FileSystem& fileSystem) {
    return orderByDetail(entries, fileSystem,
                         [](const platform::FileDetails& file) { return file.size; });
}

ListOrder orderByModification(const std::vector<std::string>& entries,
                              const platform::FileSystem& fileSystem) {
    return orderByDetail(entries, fileSystem,
                         [](const platform::FileDetails& file) { return file.modified; });
}

std::optional<DateTakenOrder> orderByDateTaken(const std::vector<std::string>& entries,
                                               const platform::FileSystem& fileSystem,
                                               const DateProgress& progress) {
    // Each file's one open gives its modification time too: the listing needs no stat.
    Parted parted = partByNames(entries, fileSystem.listFiles("."));
    std::vector<std::uint32_t> dated;
    dated.reserve(parted.files.size());
    std::size_t withoutDate = 0;
    std::vector<platform::Moment> moments(entries.size());
    std::size_t done = 0;
    const platform::StopAsked stop = [&] { return !progress(done, parted.files.size()); };
    for (; done < parted.files.size(); ++done) {
        const std::uint32_t i = parted.files[done];
        if (const auto date = fileSystem.photoDate(entries[i], stop)) {
            if (!date->taken) ++withoutDate;
            moments[i] = date->taken.value_or(date->modified);
            dated.push_back(i);
        } else {
            parted.others.push_back(i);
        }
        if (!progress(done + 1, parted.files.size())) return std::nullopt;
    }
    parted.files = std::move(dated);
    // A file gone since the listing joins the other entries in the list's order.
    std::sort(parted.others.begin(), parted.others.end());
    return DateTakenOrder{sortedByKeys(std::move(parted), moments), withoutDate};
}

std::optional<AlbumTrackOrder> orderByAlbumAndTrack(const std::vector<std::string>& entries,
                                                    const platform::FileSystem& fileSystem,
                                                    const DateProgress& progress) {
    Parted parted = partByNames(entries, fileSystem.listFiles("."));
    std::vector<platform::FileName> names;
    names.reserve(parted.files.size());
    for (const std::uint32_t i : parted.files) names.push_back(entries[i]);
    const auto facts = fileSystem.fileFacts(names, {.audio = true}, progress);
    if (!facts) return std::nullopt;
    std::vector<std::optional<platform::AudioTags>> tags;
    tags.reserve(facts->size());
    std::size_t withoutTags = 0;
    for (const platform::FileFacts& file : *facts) {
        tags.push_back(file.tags);
        if (file.tags && !file.tags->album && !file.tags->track) ++withoutTags;
    }
    // A file gone since the listing goes after the songs, as the order of songs places it.
    ListOrder order;
    order.reserve(entries.size());
    for (const std::uint32_t song : orderByAlbumAndTrack(tags)) order.push_back(parted.files[song]);
    order.insert(order.end(), parted.others.begin(), parted.others.end());
    return AlbumTrackOrder{std::move(order), withoutTags};
}

ListOrder reversedOrder(std::size_t entries) {
    ListOrder order(entries);
    std::iota(order.rbegin(), order.rend(), 0);
    return order;
}

ListOrder orderMovingEntries(std::size_t entries, const std::vector<std::uint32_t>& moved,
                             std::size_t before) {
    std::vector<bool> isMoved(entries, false);
    for (const std::uint32_t place : moved) isMoved[place] = true;
    ListOrder order;
    order.reserve(entries);
    const auto putMoved = [&] { order.insert(order.end(), moved.begin(), moved.end()); };
    for (std::uint32_t place = 0; place < entries; ++place) {
        if (place == before) putMoved();
        if (!isMoved[place]) order.push_back(place);
    }
    if (before >= entries) putMoved();
    return order;
}

ListOrder orderShiftingEntries(std::size_t entries, const std::vector<std::uint32_t>& shifted,
                               int places) {
    ListOrder order(entries);
    std::iota(order.begin(), order.end(), 0);
    if (shifted.empty()) return order;
    if (places < 0) {
        if (shifted.front() == 0) return order;
        // Each shifted entry in turn swaps with what is above it: the entry above a group of
        // them ends up below the group.
        for (const std::uint32_t place : shifted) std::swap(order[place - 1], order[place]);
    } else {
        if (shifted.back() + 1 >= entries) return order;
        for (auto place = shifted.rbegin(); place != shifted.rend(); ++place) {
            std::swap(order[*place], order[*place + 1]);
        }
    }
    return order;
}

}  // namespace tobrelk::processing
