#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/qt/KivoApplication.h"

// One offscreen application for every window test: the programs' own application object, so
// that its event-loop error box is under test too.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::KivoApplication application;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
