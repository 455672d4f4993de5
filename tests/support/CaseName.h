#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace tobrelk::testing {

// A test name may hold letters, digits and '_' only. Signs that change what a number says are
// spelled out ("-2" names "minus_2", "$A" names "dollar_A"); every other run of characters
// becomes one '_', so that "nothing renamed" names "nothing_renamed" and "UTF-8" "UTF_8".
inline std::string caseName(std::string_view text) {
    std::string name;
    const auto separate = [&name] {
        if (!name.empty() && name.back() != '_') name += '_';
    };
    char previous = ' ';
    for (const char c : text) {
        const bool startsAWord = !std::isalnum(static_cast<unsigned char>(previous));
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (c == '$' || (startsAWord && (c == '-' || c == '+'))) {
            separate();
            name += c == '$' ? "dollar" : c == '-' ? "minus" : "plus";
            separate();
        } else {
            separate();
        }
        previous = c;
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "empty" : name;
}

// Names each case of a parameterised suite after what PrintTo prints for its parameter, so that
// ctest lists "Runs/UndoRunTest.GivesEveryFileItsOldNameBack/numbering" and not ".../0".
struct NamedByPrintTo {
    template <typename Parameter>
    std::string operator()(const ::testing::TestParamInfo<Parameter>& info) const {
        return caseName(::testing::PrintToString(info.param));
    }
};

}  // namespace tobrelk::testing
