#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char* argv[]) {
    // Tests run headless unless a platform was asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
