#include <optional>
#include <vector>

#include <QApplication>

#include "platform/HeapRetention.h"
#include "platform/PosixFileSystem.h"
#include "window/CommandLine.h"
#include "window/GraphicalStart.h"
#include "window/QtOptions.h"
#include "window/UTobrelk.h"

namespace {

// --help, --version, a wrong argument and a missing display are answered before any display is
// needed: over SSH or on a text console too. A core application is enough to word them in the
// language asked.
std::optional<tobrelk::window::CommandLine> readCommandLineWithoutDisplay(int argc, char* argv[]) {
    int coreArgc = argc;
    std::vector<char*> coreArgv(argv, argv + argc + 1);
    const QCoreApplication core(coreArgc, coreArgv.data());
    auto commandLine =
        tobrelk::window::readCommandLine(tobrelk::window::withoutQtOptions({argv, argv + argc}));
    // Without a display Qt aborts with a message that suggests reinstalling; say what is missing
    // instead.
    if (!tobrelk::window::graphicalDisplayNamed(argc, argv)) return std::nullopt;
    return commandLine;
}

}  // namespace

int main(int argc, char* argv[]) {
    tobrelk::platform::keepFreedMemoryForReuse();
    tobrelk::window::settleRuntimeDirectory();
    QCoreApplication::setApplicationVersion(QStringLiteral(TOBRELK_VERSION));
    // Where the settings live: ~/.config/tobrelk/tobrelk.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("tobrelk"));
    QCoreApplication::setApplicationName(QStringLiteral("tobrelk"));
    const auto commandLine = readCommandLineWithoutDisplay(argc, argv);
    if (!commandLine) return 1;
    const auto application = tobrelk::window::openGraphicalApplication(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TOBRELK_APP_ID));
    tobrelk::platform::PosixFileSystem fileSystem;
    tobrelk::window::MessageBoxes messages;
    tobrelk::window::TFormTobrelk FormTobrelk(fileSystem, messages, commandLine->language);
    FormTobrelk.show();
    FormTobrelk.centreOnScreen();
    FormTobrelk.takeUpJournals();
    FormTobrelk.openOnPaths(commandLine->paths);
    return application->exec();
}
