#include <QApplication>

#include "platform/PosixFileSystem.h"
#include "window/CommandLine.h"
#include "window/UTobrelk.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TOBRELK_VERSION));
    const auto paths = tobrelk::window::pathsFromCommandLine({argv, argv + argc});
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TOBRELK_APP_ID));
    tobrelk::platform::PosixFileSystem fileSystem;
    tobrelk::window::MessageBoxes messages;
    tobrelk::window::TFormTobrelk FormTobrelk(fileSystem, messages);
    FormTobrelk.show();
    FormTobrelk.centreOnScreen();
    FormTobrelk.openOnPaths(paths);
    return application.exec();
}
