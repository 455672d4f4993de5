#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
}  // namespace tobrelk::processing
