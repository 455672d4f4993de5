/*
 * Sorts Qt's options out of a command line by name alone. Each argument that starts with a dash
 * loses its dashes and what follows "=", and the bare name is looked up in two tables, one of
 * options that take a value and one of plain flags. What matches is dropped; the rest keeps its
 * order and spelling.
 */
#include "QtOptions.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tobrelk::window {
namespace {

// QGuiApplication's, the X11 platform's and QApplication's options, each with one dash or two.
constexpr std::array<std::string_view, 16> kOptionsWithValue = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowtitle",
    "qwindowicon",
    "geometry",
    "title",
    "icon",
    "session",
    "display",
    "name",
    "visual",
    "style",
    "stylesheet",
};
constexpr std::array<std::string_view, 7> kFlags = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability", "qmljsdebugger",
};

template <std::size_t N>
bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::vector<std::string> withoutQtOptions(const std::vector<std::string>& arguments) {
    std::vector<std::string> ours;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        if (i == 0 || optionsEnded || !name.starts_with('-')) {
            ours.push_back(arguments[i]);
            continue;
        }
        // The "--" itself is kept: its bare name is empty, matches neither table, and reaches the
        // last push_back.
        if (name == "--") optionsEnded = true;
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        const std::size_t equals = name.find('=');
        // Without "=" the position is npos and substr takes the whole name, so "style=fusion" and
        // "style" both give "style".
        const std::string_view bare = name.substr(0, equals);
        if (isOneOf(bare, kFlags) || (isOneOf(bare, kOptionsWithValue) && equals != name.npos)) {
            continue;
        }
        if (isOneOf(bare, kOptionsWithValue)) {
            // The value is the next argument and goes too: "-platform offscreen" drops both.
            ++i;
            continue;
        }
        ours.push_back(arguments[i]);
    }
    return ours;
}

}  // namespace tobrelk::window
