#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

// The window tests run on Qt's offscreen platform inside one application object.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The editor's settings go to a folder of the run's own, never the user's.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
