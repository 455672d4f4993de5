/*
 * Checks extractFileExt against a table; the extension keeps its dot, its case and its raw bytes.
 */
#include <string>

#include <gtest/gtest.h>

#include "processing/FileNames.h"

namespace tobrelk::processing {
namespace {

TEST(ExtractFileExt, TakesFromTheLastDotUnlessASeparatorFollows) {
    // A backslash or a colon after the last dot voids the extension: "a.b\c" gives "", while
    // "name." gives ".".
    const std::pair<std::string, std::string> cases[] = {
        {"photo.jpg", ".jpg"},
        {"archive.tar.gz", ".gz"},
        {"README", ""},
        {".profile", ".profile"},
        {"name.", "."},
        {"a.b\\c", ""},
        {"c:file", ""},
        {"x.y:z", ""},
        {"IMG.JPG", ".JPG"},
        {"", ""},
        {"a\xff.m\xfe", ".m\xfe"},
    };
    for (const auto& [name, extension] : cases) {
        EXPECT_EQ(extractFileExt(name), extension) << name;
    }
}

}  // namespace
}  // namespace tobrelk::processing
