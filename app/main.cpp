#include <cstdio>
#include <string_view>

#include <QApplication>

#include "platform/HeapRetention.h"
#include "platform/PosixFileSystem.h"
#include "window/CommandLine.h"
#include "window/UTobrelk.h"

namespace {

// Without a display Qt aborts with a message that suggests reinstalling; say what is missing
// instead. A platform asked for by name (offscreen, vnc...) needs no display.
bool hasGraphicalDisplay(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform") return true;
    }
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!hasGraphicalDisplay(argc, argv)) {
        std::fputs(
            "no graphical display: set DISPLAY or WAYLAND_DISPLAY, or run inside a desktop "
            "session\n",
            stderr);
        return 1;
    }
    tobrelk::platform::keepFreedMemoryForReuse();
    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TOBRELK_VERSION));
    // Where the settings live: ~/.config/tobrelk/tobrelk.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("tobrelk"));
    QCoreApplication::setApplicationName(QStringLiteral("tobrelk"));
    const auto commandLine = tobrelk::window::readCommandLine({argv, argv + argc});
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TOBRELK_APP_ID));
    tobrelk::platform::PosixFileSystem fileSystem;
    tobrelk::window::MessageBoxes messages;
    tobrelk::window::TFormTobrelk FormTobrelk(fileSystem, messages, commandLine.language);
    FormTobrelk.show();
    FormTobrelk.centreOnScreen();
    FormTobrelk.takeUpJournals();
    FormTobrelk.openOnPaths(commandLine.paths);
    return application.exec();
}
