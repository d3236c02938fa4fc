// The main of the window tests: the start-up's part that a window needs.

#include "window/Accessibility.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // No display needed; CTest sets the same, this covers running by hand.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    tarvok::installAccessibility();
    return RUN_ALL_TESTS();
}
