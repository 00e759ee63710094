#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "keyformat/FileError.h"
#include "platform/IniFile.h"
#include "tests/support/TestKeys.h"

namespace {

using platform::IniFile;

TEST(IniFileTest, ReadsWritesAndKeepsWhatItDoesNotUnderstand) {
    testkeys::TempDir dir;
    const std::string path = dir.file("KIVOWIN.INI");
    testkeys::WriteFile(path,
                        "; written by hand\r\n[Modes]\r\nNumberMode = 1\r\nodd line\r\n"
                        "[History]\n0=/k/OAK.DES\n1=/k/ASH.DES\n");
    IniFile ini(path);
    ini.Load();
    EXPECT_EQ(ini.Read("modes", "numbermode"), "1") << "names compare without case";
    EXPECT_EQ(ini.Read("History", "1"), "/k/ASH.DES");
    EXPECT_EQ(ini.Read("History", "2"), "");
    EXPECT_EQ(ini.Read("Nowhere", "0"), "");

    ini.Write("Modes", "CountMode", "0");
    ini.Write("MODES", "NumberMode", "0");
    ini.EraseSection("history");
    ini.Write("History", "0", "/k/\xE9rable.DES");
    ini.Save();
    EXPECT_EQ(testkeys::ReadFile(path),
              "; written by hand\n[Modes]\nNumberMode=0\nodd line\nCountMode=0\n"
              "[History]\n0=/k/\xE9rable.DES\n");
}

TEST(IniFileTest, AMissingFileReadsEmptyAndSavingCreatesItsFolder) {
    testkeys::TempDir dir;
    IniFile ini(dir.file("config/KIVO/KIVOWIN.INI"));
    ini.Load();
    EXPECT_EQ(ini.Read("OpenKey", "FullName"), "");
    ini.Write("OpenKey", "FullName", "/k/OAK.DES");
    ini.Save();
    EXPECT_EQ(testkeys::ReadFile(dir.file("config/KIVO/KIVOWIN.INI")),
              "[OpenKey]\nFullName=/k/OAK.DES\n");
}

TEST(IniFileTest, SavingReplacesTheFileInsteadOfRewritingIt) {
    testkeys::TempDir dir;
    const std::string path = dir.file("KIVOWIN.INI");
    testkeys::WriteFile(path, "[OpenKey]\nFullName=/k/OLD.DES\n");
    // A second name for the old file: had the save truncated and rewritten it in place, this
    // name would see the new text; a new file renamed over the old one leaves it whole.
    ASSERT_EQ(::link(path.c_str(), dir.file("before.ini").c_str()), 0);
    IniFile ini(path);
    ini.Load();
    ini.Write("OpenKey", "FullName", "/k/NEW.DES");
    ini.Save();
    EXPECT_EQ(testkeys::ReadFile(dir.file("before.ini")), "[OpenKey]\nFullName=/k/OLD.DES\n");
    EXPECT_EQ(testkeys::ReadFile(path), "[OpenKey]\nFullName=/k/NEW.DES\n");
    EXPECT_EQ(testkeys::FileSize(path + ".new"), -1) << "no temporary file is left";
}

TEST(IniFileTest, AFailedSaveIsAFileErrorAndLeavesTheOldFile) {
    testkeys::TempDir dir;
    testkeys::WriteFile(dir.file("blocker"), "not a folder");
    IniFile ini(dir.file("blocker/KIVOWIN.INI"));
    ini.Write("OpenKey", "FullName", "/k/OAK.DES");
    EXPECT_THROW(ini.Save(), keyformat::FileError);
    EXPECT_EQ(testkeys::ReadFile(dir.file("blocker")), "not a folder");
}

TEST(IniFileTest, TheSettingsLiveInTheUsersConfigFolder) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string restore = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(platform::KivoSettingsPath(), "/tmp/cfg/KIVO/KIVOWIN.INI");
    setenv("XDG_CONFIG_HOME", "relative/not/allowed", 1);
    setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    EXPECT_EQ(platform::KivoSettingsPath(),
              std::string(std::getenv("HOME")) + "/.config/KIVO/KIVOWIN.INI");
    if (saved) {
        setenv("XDG_CONFIG_HOME", restore.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

}  // namespace
