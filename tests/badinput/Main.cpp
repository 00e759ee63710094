#include <gtest/gtest.h>

#include <QApplication>

#include "tests/badinput/Programs.h"

// The bad-input tables drive the real windows on Qt's offscreen platform.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    badinput::CreatePrograms();
    const int result = RUN_ALL_TESTS();
    badinput::DestroyPrograms();
    return result;
}
