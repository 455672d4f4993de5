/*
 * Builds an index over a listing of 5003 distinct names and checks that a lookup gives the entry's
 * position in it, or kNotFound for a name it lacks.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "history/DirectoryIndex.h"

namespace tobrelk::history {
namespace {

using platform::DirectoryEntry;
using platform::PathKind;

// Enough names that many share a first slot and probe on.
std::vector<DirectoryEntry> manyEntries() {
    std::vector<DirectoryEntry> entries;
    for (int i = 0; i < 5000; ++i) {
        entries.push_back({"photo" + std::to_string(i) + ".jpg", PathKind::RegularFile});
    }
    // The length 8 keeps the bytes past the NUL; without it the name would end at "nul", which the
    // lookup of missing names expects not to find.
    entries.push_back({std::string("nul\0byte", 8), PathKind::Other});
    entries.push_back({"\xff\xfe", PathKind::Directory});
    entries.push_back({"", PathKind::Other});
    return entries;
}

TEST(DirectoryIndex, FindsEveryEntryWhereTheListingHoldsIt) {
    const auto entries = manyEntries();
    const DirectoryIndex index(entries);
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(index.find(entries[i].name), i);
}

TEST(DirectoryIndex, TellsNamesTheListingLacks) {
    const auto entries = manyEntries();
    const DirectoryIndex index(entries);
    // Near misses: one past the last number, 4999, another case, a trailing space, and mere
    // beginnings of the two odd names.
    for (const std::string name : {"photo5000.jpg", "photo1.JPG", "photo1.jpg ", "nul", "\xff"}) {
        EXPECT_EQ(index.find(name), DirectoryIndex::kNotFound) << name;
    }
    const std::vector<DirectoryEntry> none;
    EXPECT_EQ(DirectoryIndex(none).find("a"), DirectoryIndex::kNotFound);
}

}  // namespace
}  // namespace tobrelk::history
