#pragma once

#include <memory>

class QApplication;

namespace tobrelk::window {

// Qt falls back to /tmp/runtime-<user> where XDG_RUNTIME_DIR is not set (a root shell, a
// container), warning at each start: the variable is set to that fallback, quietly.
void settleRuntimeDirectory();

// Whether a display or a Qt platform is named at all: in the environment, or by Qt's -platform
// option. A platform named (offscreen, vnc...) needs no display. When none is, says so in one
// line in the language installed; asked while the translations are installed, so that
// openGraphicalApplication may speak that language too.
bool graphicalDisplayNamed(int argc, char* argv[]);

// The application on its display. Where the display named does not answer (an X server gone, a
// Wayland socket that is not there), says so in one line, in the language installed when
// graphicalDisplayNamed was asked, and ends the process with 1, instead of Qt's abort with its
// advice to reinstall.
std::unique_ptr<QApplication> openGraphicalApplication(int& argc, char* argv[]);

}  // namespace tobrelk::window
