#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The windows are tested without a display, the same way everywhere.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
