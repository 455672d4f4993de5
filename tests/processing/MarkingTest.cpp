/*
 * Checks how marks are set by extension or by exact name and then read back as names. A Marks
 * value runs parallel to the list of names, with a nonzero value at the index of a marked name.
 * marksFor chains markByExtension and appendMarkedNames, so that tests compare names rather than
 * flags. Both steps add to what they are given: marks already on stay on, and entries already
 * there stay in front.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "processing/FileNames.h"
#include "processing/Marking.h"

namespace tobrelk::processing {
namespace {

// Marks for these names need seven values, as in the default of marksFor and in the tests below.
const std::vector<std::string> kNames = {"a.jpg",    "archive.tar.gz", "B.JPG", "notes",
                                         ".profile", "c.jpg",          "x.jpeg"};

// `marks` is a copy, so a call leaves the caller's marks as they were.
std::vector<std::string> marksFor(std::string_view extension, Marks marks = Marks(7, 0)) {
    markByExtension(kNames, marks, extension);
    std::vector<std::string> entries;
    appendMarkedNames(kNames, marks, entries);
    return entries;
}

TEST(MarkByExtension, MatchesExactlyAndCaseSensitively) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(marksFor(".jpg"), (Names{"a.jpg", "c.jpg"}));
    EXPECT_EQ(marksFor(".gz"), (Names{"archive.tar.gz"}));
    EXPECT_EQ(marksFor(".profile"), (Names{".profile"}));
    // The empty text marks names without an extension; ".profile" is not one, being all extension.
    EXPECT_EQ(marksFor(""), (Names{"notes"}));
    EXPECT_EQ(marksFor("jpg"), Names{});
    EXPECT_EQ(marksFor("*.jpg"), Names{});
    EXPECT_EQ(marksFor(" .jpg"), Names{});
    // "*.*" marks even "notes", which has no dot, whereas "*.jpg" above is compared as plain text.
    EXPECT_EQ(marksFor("*.*"), kNames);
}

// Whatever shortcut marking takes, a name is marked exactly when its extension is the text.
TEST(MarkByExtension, AgreesWithTheExtensionRule) {
    // Short and long names, so that names under and over eight bytes are both compared.
    const std::vector<std::string> names = {
        "a.jpg",         "b.JPG",         "c.tar.gz",       "d.",
        "e..jpg",        "f\\.jpg",       "g.jpg\\x",       "h:.jpg",
        "i.j/pg",        ".jpg",          "1234.jpg",       "photo001.jpg",
        "photo001.JPG",  "photo001.xjpg", "archive.tar.gz", "song.longext",
        "song.longerxt", "song.",         "x.longext",      "photo001.jpg.png"};
    // ".tar.gz" and "..jpg" must mark nothing: an extension starts at the last dot, so c.tar.gz
    // has ".gz".
    for (const std::string_view extension :
         {".jpg", ".gz", ".tar.gz", ".", "..jpg", ".j/pg", ".longext", ".longerxt", ".png"}) {
        Marks marks(names.size(), 0);
        markByExtension(names, marks, extension);
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(marks[i] != 0, extractFileExt(names[i]) == extension)
                << names[i] << " with " << extension;
        }
    }
}

TEST(MarkByExtension, KeepsMarksAlreadyOn) {
    Marks marks(7, 0);
    // Index 3 is "notes", which ".jpeg" does not match, so it comes out only if its mark was kept.
    marks[3] = 1;
    EXPECT_EQ(marksFor(".jpeg", marks), (std::vector<std::string>{"notes", "x.jpeg"}));
}

TEST(AppendMarkedNames, AddsAfterTheEntriesAlreadyThere) {
    const Marks marks = {0, 0, 1, 0, 0, 1, 0};
    std::vector<std::string> entries = {"kept"};
    appendMarkedNames(kNames, marks, entries);
    appendMarkedNames(kNames, marks, entries);
    EXPECT_EQ(entries, (std::vector<std::string>{"kept", "B.JPG", "c.jpg", "B.JPG", "c.jpg"}));
}

TEST(MarkNamed, MarksExactlyTheNamesGivenByTheirBytes) {
    const std::vector<std::string> names = {"a.jpg", "A.JPG", "caf\xe9.jpg", "caf\xc3\xa9.jpg",
                                            "b"};
    Marks marks = {0, 0, 0, 0, 1};
    // A name given twice is marked once and an absent one is ignored. The byte \xe9 and the pair
    // \xc3\xa9 are two spellings of é, so only the first is marked; "b" keeps the mark it had.
    markNamed(names, marks, {"caf\xe9.jpg", "a.jpg", "absent.jpg", "a.jpg"});
    std::vector<std::string> entries;
    appendMarkedNames(names, marks, entries);
    EXPECT_EQ(entries, (std::vector<std::string>{"a.jpg", "caf\xe9.jpg", "b"}));
}

}  // namespace
}  // namespace tobrelk::processing
