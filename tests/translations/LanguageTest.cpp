// The Language menu keeps the choice in the settings file for the next start, and the next
// start installs the chosen language.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "platform/ScriptedDialogs.h"
#include "platform/qt/LanguageMenu.h"
#include "translations/Translations.h"

namespace {

std::string Contents(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class LanguageTest : public ::testing::Test {
protected:
    void TearDown() override { translations::RemoveTranslations(); }

    QTemporaryDir folder;
    std::string settings = folder.filePath("KIVOWIN.INI").toStdString();
};

TEST_F(LanguageTest, TheMenuOffersEveryLanguageAndKeepsTheChoiceBesideOtherSettings) {
    {
        std::ofstream file(settings);
        file << "[Modes]\nTolerance=2\n";
    }
    platform::ScriptedDialogs dialogs;
    platform::LanguageMenu menu(settings, nullptr);
    QStringList names;
    for (QAction* item : menu.actions()) names << item->text();
    EXPECT_EQ(names, (QStringList{"System", "English", "Deutsch", "Français", "Español",
                                  "Português (Brasil)"}));
    EXPECT_TRUE(menu.findChild<QAction*>("Language_System")->isChecked());

    menu.findChild<QAction*>("Language_pt_BR")->trigger();
    EXPECT_EQ(platform::ReadLanguageSetting(settings), "pt_BR");
    EXPECT_EQ(Contents(settings), "[Modes]\nTolerance=2\n[Interface]\nLanguage=pt_BR\n");
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0], "The new language shows when the program starts again.");
    // The running program keeps its language; a new menu shows the choice.
    EXPECT_EQ(menu.title(), "&Language");
    platform::LanguageMenu again(settings, nullptr);
    EXPECT_TRUE(again.findChild<QAction*>("Language_pt_BR")->isChecked());
    EXPECT_FALSE(again.findChild<QAction*>("Language_System")->isChecked());
}

TEST_F(LanguageTest, TheNextStartSpeaksTheChosenLanguage) {
    struct Case {
        const char* setting;
        const char* menu;
    };
    const Case cases[] = {{"de", "&Sprache"}, {"fr", "&Langue"}, {"en", "&Language"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.setting);
        platform::WriteLanguageSetting(settings, test.setting);
        platform::InstallChosenLanguage(settings);
        EXPECT_EQ(platform::LanguageMenu(settings, nullptr).title(), test.menu);
    }
}

TEST_F(LanguageTest, AMissingSettingsFileMeansTheSystemLanguage) {
    EXPECT_EQ(platform::ReadLanguageSetting(folder.filePath("none/KIVOWIN.INI").toStdString()), "");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
