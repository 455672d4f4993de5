#include <gtest/gtest.h>

#include <QApplication>

#include "TempDirectory.h"

int main(int argc, char* argv[]) {
    // Tests run headless unless a platform was asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a runtime directory (CI's root shell has none) Qt warns at every start; a private
    // one, mode 0700 as a session's, also keeps the tests away from the user's.
    const tobrelk::testing::TempDirectory runtimeDirectory;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtimeDirectory.path()));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
