#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "processing/Marking.h"

namespace tobrelk::processing {
namespace {

const std::vector<std::string> kNames = {"a.jpg",    "archive.tar.gz", "B.JPG", "notes",
                                         ".profile", "c.jpg",          "x.jpeg"};

std::vector<std::string> marksFor(std::string_view extension, Marks marks = Marks(7, 0)) {
    markByExtension(kNames, marks, extension);
    return markedNames(kNames, marks);
}

TEST(MarkByExtension, MatchesExactlyAndCaseSensitively) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(marksFor(".jpg"), (Names{"a.jpg", "c.jpg"}));
    EXPECT_EQ(marksFor(".gz"), (Names{"archive.tar.gz"}));
    EXPECT_EQ(marksFor(".profile"), (Names{".profile"}));
    EXPECT_EQ(marksFor(""), (Names{"notes"}));
    EXPECT_EQ(marksFor("jpg"), Names{});
    EXPECT_EQ(marksFor("*.jpg"), Names{});
    EXPECT_EQ(marksFor(" .jpg"), Names{});
    EXPECT_EQ(marksFor("*.*"), kNames);
}

TEST(MarkByExtension, KeepsMarksAlreadyOn) {
    Marks marks(7, 0);
    marks[3] = 1;
    EXPECT_EQ(marksFor(".jpeg", marks), (std::vector<std::string>{"notes", "x.jpeg"}));
}

}  // namespace
}  // namespace tobrelk::processing
