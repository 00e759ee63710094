// The texts that the Qt-free rooms compose for the user (file errors, the import reports, the
// key check's problems) in German with the German catalogue, and as today's English without one.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "keyformat/FileError.h"
#include "keyformat/NumericFile.h"
#include "keyformat/TextFile.h"
#include "platform/Translate.h"
#include "platform/qt/LanguageMenu.h"
#include "platform/qt/QtText.h"
#include "translations/Translations.h"

namespace {

// The description of the FileError that `fails` throws, or "" when it throws none.
std::string FileErrorOf(const std::function<void()>& fails) {
    try {
        fails();
    } catch (const keyformat::FileError& error) {
        return error.description();
    }
    return "";
}

// A German text of the catalogue, as the Qt-free rooms hold it (Windows-1252).
std::string German(const char* utf8) {
    return platform::FromQString(QString::fromUtf8(utf8)).value();
}

struct TextCase {
    const char* name;
    std::function<std::string(const std::string& folder)> text;
    std::string english;
    const char* german;  // UTF-8
};

class QtFreeTextsTest : public ::testing::Test {
protected:
    ~QtFreeTextsTest() override {
        translations::RemoveTranslations();
        platform::SetTranslator(nullptr);
    }

    // Each case's text in English with no catalogue, then in German with the German one.
    void ExpectEnglishThenGerman(const std::vector<TextCase>& cases) {
        const std::string path = folder_.path().toStdString() + "/";
        for (const TextCase& c : cases) EXPECT_EQ(c.text(path), c.english) << c.name;
        platform::InstallLanguage("de");
        for (const TextCase& c : cases) EXPECT_EQ(c.text(path), German(c.german)) << c.name;
    }

    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_.filePath(QString::fromStdString(name)).toStdString(),
                      std::ios::binary)
            << bytes;
    }

    QTemporaryDir folder_;
};

TEST_F(QtFreeTextsTest, FileErrorsSayWhatIsWrongWithTheFileInTheUsersLanguage) {
    Write("NUMERIC.TXT",
          "KIVO numeric characters 1\r\ncharacters\t1\ttaxa\t1\r\n"
          "Height\tcm\treal\r\n4-\r\n");
    Write("EMPTY.TXT", "");
    ExpectEnglishThenGerman({
        {"missing file",
         [](const std::string& f) {
             return FileErrorOf([&] { keyformat::ReadTextFile(f + "NONE.TXT"); });
         },
         "No such file or directory", "Datei oder Verzeichnis nicht gefunden"},
        {"a folder",
         [](const std::string& f) { return FileErrorOf([&] { keyformat::ReadTextFile(f); }); },
         "Is a directory", "Ist ein Verzeichnis"},
        {"damaged numeric file, first line",
         [](const std::string& f) {
             return FileErrorOf([&] { keyformat::ReadNumericFile(f + "EMPTY.TXT", 1); });
         },
         "line 1: it is not a KIVO numeric characters file",
         "Zeile 1: es ist keine Datei numerischer Merkmale von KIVO"},
        {"damaged numeric file, a value",
         [](const std::string& f) {
             return FileErrorOf([&] { keyformat::ReadNumericFile(f + "NUMERIC.TXT", 1); });
         },
         "line 4: Height \"4-\": The value cannot be read: write a number or a range such as 4, "
         "2-5 or (1-)2-5(-8), ranges joined by /, or - when the character does not apply",
         "Zeile 4: Height „4-“: Der Wert kann nicht gelesen werden: Schreiben Sie eine Zahl "
         "oder einen Bereich wie 4, 2-5 oder (1-)2-5(-8), Bereiche durch / verbunden, oder -, "
         "wenn das Merkmal nicht zutrifft"},
        {"a numeric name refused",
         [](const std::string&) { return keyformat::NumericNameRefusal("Leaf\tlength"); },
         "a name cannot hold a tab or a line break",
         "ein Name darf keinen Tabulator und keinen Zeilenumbruch enthalten"},
    });
}

}  // namespace
