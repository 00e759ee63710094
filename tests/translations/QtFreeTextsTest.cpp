// The texts that the Qt-free rooms compose for the user (file errors, the import reports, the
// key check's problems) in German with the German catalogue, and as today's English without one.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QString>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "keyformat/FileError.h"
#include "keyformat/NumericFile.h"
#include "keyformat/TextFile.h"
#include "kivoedit/exchange/DeltaImport.h"
#include "kivoedit/exchange/SddImport.h"
#include "kivoedit/exchange/Spreadsheet.h"
#include "kivoedit/model/IndexRangeText.h"
#include "kivoedit/model/KeyCheck.h"
#include "kivoedit/model/KeySaveLock.h"
#include "kivoedit/model/SliksExport.h"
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
        {"a folder where a save's lock file goes",
         [](const std::string& f) {
             ::mkdir((f + ".oak.kivo-lock").c_str(), 0755);
             return FileErrorOf([&] { kivoedit::KeySaveLock lock(f, "OAK", f + "OAK.DES", 0); });
         },
         "the save's lock file is a folder, which a save never uses; nothing was written (remove "
         "it and save again)",
         "die Sperrdatei des Speicherns ist ein Ordner, was ein Speichern nie verwendet; nichts "
         "wurde geschrieben (entfernen Sie sie und speichern Sie erneut)"},
        {"a numeric name refused",
         [](const std::string&) { return keyformat::NumericNameRefusal("Leaf\tlength"); },
         "a name cannot hold a tab or a line break",
         "ein Name darf keinen Tabulator und keinen Zeilenumbruch enthalten"},
    });
}

TEST_F(QtFreeTextsTest, ImportReportsAndFailedImportsSpeakTheUsersLanguage) {
    Write("CELLS.CSV", "T,a\nPoa,q\n");
    Write("ROOT.XML", "<foo/>");
    Write("HEIGHT.TXT",
          "KIVO numeric characters 1\r\ncharacters\t1\ttaxa\t1\r\n"
          "Height\tcm\treal\r\n4\r\n");
    ::mkdir(folder_.filePath("delta").toLocal8Bit().constData(), 0755);
    Write("delta/specs", "*NUMBER OF CHARACTERS 1\n");
    Write("delta/chars", "*SHOW Grasses\n");
    Write("delta/items", "");
    ExpectEnglishThenGerman({
        {"a spreadsheet's short row",
         [](const std::string&) {
             return kivoedit::ReadSpreadsheet("T,a,b\nPoa,+\n").report.at(0);
         },
         "row 2, column 3: the row ends here; its last cell is set to unknown (?)",
         "Zeile 2, Spalte 3: die Zeile endet hier; ihre letzte Zelle wird auf unbekannt (?) "
         "gesetzt"},
        {"a spreadsheet's bad cell",
         [](const std::string& f) {
             return FileErrorOf([&] { kivoedit::ReadSpreadsheetFile(f + "CELLS.CSV"); });
         },
         "row 2, column 2: \"q\" is not a cell (+ - * ?)",
         "Zeile 2, Spalte 2: „q“ ist keine Zelle (+ - * ?)"},
        {"a DELTA data set's report and index",
         [](const std::string&) {
             const kivoedit::ImportedKey key =
                 kivoedit::ImportDeltaFolder(std::string(KIVO_DELTA_DIR) + "/faults");
             return key.report.at(0) + "\n" + key.indexNote;
         },
         "character 1: 2 states listed but 3 declared; the first 2 used\n"
         "2 buttons, one per multistate character, in 1 group of up to 20 consecutive characters",
         "Merkmal 1: 2 Ausprägungen aufgeführt, aber 3 angegeben; die ersten 2 verwendet\n"
         "2 Knöpfe, einer je Merkmal mit mehreren Ausprägungen, in 1 Gruppe von bis zu 20 "
         "aufeinanderfolgenden Merkmalen"},
        {"what SLIKS leaves out",
         [](const std::string& f) { return kivoedit::SliksNumericNote(f + "HEIGHT.TXT", 1); },
         "SLIKS holds the yes/no part of the key; it leaves out the 1 numeric character "
         "\"Height\".",
         "SLIKS fasst den Ja/Nein-Teil des Schlüssels; es lässt das 1 numerische Merkmal "
         "\"Height\" weg."},
        {"not a DELTA data set",
         [](const std::string& f) {
             return FileErrorOf([&] { kivoedit::ImportDeltaFolder(f + "delta"); });
         },
         "not a DELTA file: no *CHARACTER LIST", "keine DELTA-Datei: keine *CHARACTER LIST"},
        {"not an SDD document",
         [](const std::string& f) {
             return FileErrorOf([&] { kivoedit::ImportSddFile(f + "ROOT.XML"); });
         },
         "not an SDD file: line 1, column 1: the document is not SDD: its root element is \"foo\" "
         "in no namespace, not \"Datasets\" of \"http://rs.tdwg.org/UBIF/2006/\"",
         "keine SDD-Datei: Zeile 1, Spalte 1: das Dokument ist kein SDD: sein Wurzelelement ist "
         "„foo“ ohne Namensraum, nicht „Datasets“ von „http://rs.tdwg.org/UBIF/2006/“"},
    });
}

TEST_F(QtFreeTextsTest, TheEditorsRefusalsOfATypedRangeSpeakTheUsersLanguage) {
    const auto refusal = [](const char* typed) {
        return [typed](const std::string&) {
            std::string error;
            kivoedit::ParseRangeText(typed, 5, &error);
            return error;
        };
    };
    ExpectEnglishThenGerman({
        {"backwards", refusal("3-1"), "The range \"3-1\" ends before it begins.",
         "Der Bereich „3-1“ endet, bevor er beginnt."},
        {"beyond", refusal("4-9"),
         "\"4-9\" is beyond the key's states: the states are numbered 1 to 5.",
         "„4-9“ liegt jenseits der Ausprägungen des Schlüssels: die Ausprägungen sind von 1 bis 5 "
         "nummeriert."},
    });
}

TEST_F(QtFreeTextsTest, TheKeyChecksProblemsSpeakTheUsersLanguage) {
    const auto problem = [](const std::string&) {
        kivoedit::KeyCheckSubject key;
        key.taxonTexts = {"Abies alba", "Picea abies"};
        key.stateTexts = {"Needles flat", "Cones hanging"};
        key.cellByte = [](int, int state) { return state == 0 ? '+' : '-'; };
        key.readableStates = 2;
        std::vector<kivoedit::KeyProblem> problems;
        kivoedit::CheckKey(key, problems);
        std::string lines;
        for (const auto& p : problems)
            lines += kivoedit::ShownKind(p.kind) + ": " + p.message + "\n";
        return lines;
    };
    ExpectEnglishThenGerman({
        {"a state every taxon has, a pair", problem,
         "separates-nothing: state 1 (Needles flat): every taxon may have it\n"
         "separates-nothing: state 2 (Cones hanging): no taxon has it\n"
         "pair: taxon 1 (Abies alba) and taxon 2 (Picea abies): no state separates them\n",
         "trennt-nichts: Ausprägung 1 (Needles flat): jedes Taxon kann sie haben\n"
         "trennt-nichts: Ausprägung 2 (Cones hanging): kein Taxon hat sie\n"
         "Paar: Taxon 1 (Abies alba) und Taxon 2 (Picea abies): keine Ausprägung trennt sie\n"},
    });
}

}  // namespace
