#include <gtest/gtest.h>

#include "app/qt/VellApplication.h"
#include "support/FakePrompts.h"

namespace vell::test {

// The application's top-level handler reports through these prompts.
FakePrompts& ApplicationPrompts() {
    static FakePrompts prompts;
    return prompts;
}

}  // namespace vell::test

// The program's own application object, so that its error handler is under test too.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vell::VellApplication app(argc, argv, vell::test::ApplicationPrompts());
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
