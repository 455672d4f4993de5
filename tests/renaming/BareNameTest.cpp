/*
 * Runs bareNameError over a table of byte strings and expects 0 for a plain file name, otherwise
 * the errno value of the refusal.
 */
#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "renaming/BareName.h"

namespace tobrelk::renaming {
namespace {

TEST(BareNameError, RefusesWhatWouldLeaveTheDirectory) {
    // Lengths are in bytes: 255 pass, 256 do not. The embedded null needs its explicit length 3,
    // or the string would end at "a".
    const std::pair<std::string, int> cases[] = {
        {"photo.jpg", 0},
        {"old\\photo.jpg", 0},
        {"..photo", 0},
        {".hidden", 0},
        {"\xff\xfe", 0},
        {std::string(255, 'a'), 0},
        {"", EINVAL},
        {".", EINVAL},
        {"..", EINVAL},
        {"sub/photo.jpg", EINVAL},
        {"/photo.jpg", EINVAL},
        {"photo.jpg/", EINVAL},
        {std::string("a\0b", 3), EINVAL},
        {std::string(256, 'a'), ENAMETOOLONG},
    };
    for (const auto& [name, error] : cases) EXPECT_EQ(bareNameError(name), error) << name;
}

}  // namespace
}  // namespace tobrelk::renaming
