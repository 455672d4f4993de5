#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Language.h"

namespace tobrelk::window {

// What the command line `tobrelk [--language fr|en] [DIRECTORY | FILE...]` asks for.
struct CommandLine {
    // The paths, as the bytes given.
    std::vector<std::string> paths;
    // The window's language for this run; none keeps the one last chosen in the window.
    std::optional<Language> language;
};

// `arguments` are the program's own, its name first, without Qt's options (withoutQtOptions).
// The language asked for, or else the remembered one, is installed first, so that --help is
// worded in it. --help, --version, a wrong option and an unknown language are answered on the
// terminal and end the process, with Qt's exit codes. Needs an application object, a core one
// is enough: no display.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

}  // namespace tobrelk::window
