// Test entry of the window tests: a widget application on the real display the test runs
// under (xvfb-run), so that mouse and keyboard go through the window system.
#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
