#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "TempDirectory.h"
#include "window/Language.h"

int main(int argc, char* argv[]) {
    // Tests run headless unless a platform was asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a runtime directory (CI's root shell has none) Qt warns at every start; a private
    // one, mode 0700 as a session's, also keeps the tests away from the user's.
    const tobrelk::testing::TempDirectory runtimeDirectory;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtimeDirectory.path()));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    // The program's names, with settings of the run's own: the user's choices never reach a
    // test, and a test's never reach the user.
    QCoreApplication::setOrganizationName(QStringLiteral("tobrelk"));
    QCoreApplication::setApplicationName(QStringLiteral("tobrelk"));
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    // As the program starts: French, its plurals included.
    tobrelk::window::installLanguage(tobrelk::window::Language::French);
    return RUN_ALL_TESTS();
}
