/*
 * Checks sortNamesIgnoringCase on a short mixed list, on accented names behind a shared start, and
 * on some two thousand generated names compared with a plain std::sort. The order is by the name
 * with its case folded, then by raw bytes where folding makes two names equal, so it does not
 * depend on the order of the input.
 */
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "processing/NameOrder.h"

namespace tobrelk::processing {
namespace {

TEST(SortNamesIgnoringCase, OrdersAlphabeticallyWhateverTheCase) {
    std::vector<std::string> names = {
        "b.txt", "A.txt",       "a.txt", "\xc3\x89t\xc3\xa9.jpg", "\xc3\xa9t\xc3\xa9.jpg",
        "C.txt", "\xff\xfe.bin"};
    sortNamesIgnoringCase(names);
    EXPECT_EQ(names,
              (std::vector<std::string>{"A.txt", "a.txt", "b.txt", "C.txt", "\xc3\x89t\xc3\xa9.jpg",
                                        "\xc3\xa9t\xc3\xa9.jpg", "\xff\xfe.bin"}));
}

TEST(SortNamesIgnoringCase, FoldsNamesBeyondAsciiPastASharedStart) {
    // The literals are split because a hex escape takes all the hex digits after it: "\x89" joined
    // to "1" would read as \x891. É and é fold alike, so the last digit decides and 0 goes before
    // 1, although É has the lower bytes.
    std::vector<std::string> names = {
        "IMG_\xc3\x89"
        "1",
        "img_e2",
        "IMG_\xc3\xa9"
        "0"};
    sortNamesIgnoringCase(names);
    EXPECT_EQ(names, (std::vector<std::string>{"img_e2",
                                               "IMG_\xc3\xa9"
                                               "0",
                                               "IMG_\xc3\x89"
                                               "1"}));
}

// Names sharing a long start, of many lengths, one the start of another, differing in case or
// only past their first eight distinct bytes: ordered as folded ASCII, ties by their bytes.
TEST(SortNamesIgnoringCase, NamesWithALongSharedStartKeepTheSameOrder) {
    // The fixed seed gives the same names on each run, so a failure can be repeated.
    std::mt19937 random(7);
    // '_' lies between 'Z' and 'a' in ASCII, so the order shows whether names are folded to lower
    // or to upper case.
    const std::string letters = "aAbB0123._-~\x01";
    std::vector<std::string> names;
    for (int i = 0; i < 2000; ++i) {
        std::string name = i % 2 == 0 ? "IMG_2024" : "img_2024";
        // 0 to 13 more bytes after a start of 8, so names are 8 to 21 bytes long.
        const int length = static_cast<int>(random() % 14);
        for (int k = 0; k < length; ++k) name += letters[random() % letters.size()];
        names.push_back(name);
    }
    names.push_back("IMG_2024");
    auto expected = names;
    const auto folded = [](std::string name) {
        // The lambda takes unsigned char because std::tolower is undefined for negative values
        // other than EOF.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return name;
    };
    std::sort(expected.begin(), expected.end(), [&](const std::string& a, const std::string& b) {
        const auto foldedA = folded(a), foldedB = folded(b);
        return foldedA != foldedB ? foldedA < foldedB : a < b;
    });
    sortNamesIgnoringCase(names);
    EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace tobrelk::processing
