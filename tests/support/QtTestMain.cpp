#include <gtest/gtest.h>

#include <QApplication>

// Widget tests need a QApplication alive for the whole run; the platform is chosen by
// QT_QPA_PLATFORM (offscreen under CTest).
int main(int argc, char** argv) {
    // CTest lists the tests by running the executable without the test's environment, so
    // a machine without a display needs the offscreen default here too.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
