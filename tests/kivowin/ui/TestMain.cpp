#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

// One offscreen application for every window test.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
