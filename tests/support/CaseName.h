#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace tobrelk::testing {

// A test name may hold letters, digits and '_' only. Signs that change what a number says are
// spelled out; every other run of characters becomes one '_', so that "nothing renamed" names
// the case "nothing_renamed" and "-2" names it "minus2".
inline std::string caseName(std::string_view text) {
    std::string name;
    const auto separate = [&name] {
        if (!name.empty() && name.back() != '_') name += '_';
    };
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (c == '-' || c == '+' || c == '$' || c == '.') {
            separate();
            name += c == '-' ? "minus" : c == '+' ? "plus" : c == '$' ? "dollar" : "dot";
            separate();
        } else {
            separate();
        }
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
