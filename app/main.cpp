#include <QApplication>

#include "platform/PosixFileSystem.h"
#include "window/UTobrelk.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tobrelk::platform::PosixFileSystem fileSystem;
    tobrelk::window::MessageBoxes messages;
    tobrelk::window::TFormTobrelk FormTobrelk(fileSystem, messages);
    FormTobrelk.show();
    FormTobrelk.centreOnScreen();
    return application.exec();
}
