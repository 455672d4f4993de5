#pragma once

#include <string>
#include <vector>

namespace tobrelk::window {

// The arguments without Qt's own options (-platform offscreen, -style=fusion, --reverse...),
// which the graphical application takes for itself when it starts: what is left is ours to
// read before any display is opened. Everything after "--" is ours.
std::vector<std::string> withoutQtOptions(const std::vector<std::string>& arguments);

}  // namespace tobrelk::window
