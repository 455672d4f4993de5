#include <QApplication>

#include "platform/PosixFileSystem.h"
#include "window/UTobrelk.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TOBRELK_APP_ID));
    tobrelk::platform::PosixFileSystem fileSystem;
    tobrelk::window::MessageBoxes messages;
    tobrelk::window::TFormTobrelk FormTobrelk(fileSystem, messages);
    FormTobrelk.show();
    FormTobrelk.centreOnScreen();
    return application.exec();
}
