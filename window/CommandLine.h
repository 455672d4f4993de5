#pragma once

#include <string>
#include <vector>

namespace tobrelk::window {

// The paths given on the command line `tobrelk [DIRECTORY | FILE...]`, as the bytes given.
// `arguments` are the program's own, its name first, after Qt has taken out those it handles.
// --help, --version and a wrong option are answered on the terminal and end the process, with
// Qt's exit codes. Needs the application object.
std::vector<std::string> pathsFromCommandLine(const std::vector<std::string>& arguments);

}  // namespace tobrelk::window
