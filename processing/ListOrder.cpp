#include "ListOrder.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include <QCollator>
#include <QLocale>
#include <QString>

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
    const auto names = fileSystem.listFiles(".");
    const std::unordered_set<std::string_view> files(names.begin(), names.end());
    Parted parted =
        partFiles(entries, [&files](const std::string& entry) { return files.contains(entry); });
    QCollator collator(QLocale(QLocale::French, QLocale::France));
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // A key per name spares the collator a comparison of whole texts at every step of the sort.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(parted.files.size());
    std::vector<std::uint32_t> keyOf(entries.size());
    for (const std::uint32_t i : parted.files) {
        keyOf[i] = static_cast<std::uint32_t>(keys.size());
        keys.push_back(collator.sortKey(
            QString::fromUtf8(entries[i].data(), static_cast<qsizetype>(entries[i].size()))));
    }
    std::stable_sort(
        parted.files.begin(), parted.files.end(), [&](std::uint32_t a, std::uint32_t b) {
            if (const int byCollation = keys[keyOf[a]].compare(keys[keyOf[b]]); byCollation != 0) {
                return byCollation < 0;
            }
            return entries[a] < entries[b];
        });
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
    const auto files = fileSystem.listFileDetails(".");
    const DetailsByName found = byName(files);
    Parted parted = partByListing(entries, found);
    std::size_t withoutDate = 0;
    std::vector<platform::Moment> moments(entries.size());
    for (std::size_t done = 0; done < parted.files.size(); ++done) {
        const std::uint32_t i = parted.files[done];
        const auto taken = fileSystem.dateTaken(entries[i]);
        if (!taken) ++withoutDate;
        moments[i] = taken.value_or(found.at(entries[i])->modified);
        if (!progress(done + 1, parted.files.size())) return std::nullopt;
    }
    return DateTakenOrder{sortedByKeys(std::move(parted), moments), withoutDate};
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
