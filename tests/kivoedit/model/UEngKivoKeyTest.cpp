#include <gtest/gtest.h>

#include <filesystem>

#include "keyformat/FileError.h"
#include "kivoedit/model/KeySession.h"
#include "kivoedit/model/UEngKivoKey.h"
#include "platform/ScriptedDialogs.h"
#include "tests/kivoedit/model/HeldKey.h"
#include "tests/support/TestKeys.h"

namespace {

using kivoedit::TEngKivoKey;
using testkeys::TempDir;
using testkeys::TinyKey;

struct PathCase {
    const char* name;
    std::string path;
    std::string directory;
    std::string keyName;
    std::string dataFile;
};

TEST(EngKivoKeyPaths, DirectoryKeyNameAndFileNames) {
    const PathCase cases[] = {
        {"FolderAndName", "/keys/oak.des", "/keys", "oak", "/keys/oak.dat"},
        {"RootKeepsItsSeparator", "/oak.des", "/", "oak", "//oak.dat"},
        {"ExtensionFromTheLastDot", "/keys/oak.old.des", "/keys", "oak.old", "/keys/oak.old.dat"},
        {"NoExtension", "/keys/oak", "/keys", "oak", "/keys/oak.dat"},
        {"DoubledSeparatorKept", "/keys//oak.des", "/keys//", "oak", "/keys///oak.dat"},
        {"BareNameIsInTheCurrentFolder", "oak.des", "", "oak", "oak.dat"},
        {"NoKeyNameNoFileNames", "/keys/.des", "/keys", "", ""},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedDialogs dialogs;
        TEngKivoKey key;
        EXPECT_FALSE(key.OpenKey(c.path));
        EXPECT_EQ(key.Directory(), c.directory);
        EXPECT_EQ(key.KeyName(), c.keyName);
        EXPECT_EQ(key.GetDatFileName(), c.dataFile);
        if (c.keyName.empty()) {
            EXPECT_TRUE(dialogs.shown().empty());
        }
    }
}

TEST(EngKivoKeyPaths, FiveNamesWithLowerCaseExtensions) {
    platform::ScriptedDialogs dialogs;
    TEngKivoKey key;
    key.OpenKey("/keys/OAK.DES");
    EXPECT_EQ(key.GetDesFileName(), "/keys/OAK.des");
    EXPECT_EQ(key.GetTaxFileName(), "/keys/OAK.tax");
    EXPECT_EQ(key.GetChrFileName(), "/keys/OAK.chr");
    EXPECT_EQ(key.GetDatFileName(), "/keys/OAK.dat");
    EXPECT_EQ(key.GetIndFileName(), "/keys/OAK.ind");
}

TEST(EngKivoKeyPaths, EmptyPathChangesNothing) {
    platform::ScriptedDialogs dialogs;
    TEngKivoKey key;
    key.SetDirectory("/keys");
    key.SetKeyName("oak");
    EXPECT_FALSE(key.OpenKey(""));
    EXPECT_EQ(key.Directory(), "/keys");
    EXPECT_EQ(key.KeyName(), "oak");
    EXPECT_TRUE(dialogs.shown().empty());
}

class EngKivoKeyTest : public ::testing::Test {
protected:
    TempDir dir;
    platform::ScriptedDialogs dialogs;
    TinyKey tiny = [] {
        TinyKey key;
        key.taxa = {"Abies concolor/white fir|ABCO>ABCO.TXT", "Picea", "Pinus"};
        key.states = {"Needles flat", "Cones erect"};
        key.rows = {"+-*", "?#-"};
        key.title = {"Conifers", "", "Key to members of Pinaceae in Velmora"};
        return key;
    }();
};

TEST_F(EngKivoKeyTest, MissingFilesAreNamedAfterTwoLineFeedsAndTwoSpaces) {
    testkeys::WriteTinyKey(dir, "oak", tiny);
    std::filesystem::remove(dir.file("oak.tax"));
    std::filesystem::remove(dir.file("oak.chr"));
    TEngKivoKey key;
    EXPECT_FALSE(key.OpenKey(dir.file("oak.des")));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, platform::MessageKind::Error);
    EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(dialogs.shown()[0].text,
              "Sorry, one or more of the KIVO files needed for the oak key could not be found."
              "\n\nNot found:  " +
                  dir.file("oak.tax") + ", " + dir.file("oak.chr") + ".");
    EXPECT_EQ(key.MissingFiles(),
              kivoedit::TKeyFiles().set(kivoedit::kfTax).set(kivoedit::kfChr).set(kivoedit::kfInd));
    EXPECT_FALSE(key.KeyOpen());
    EXPECT_TRUE(key.OpenedFiles().none());
}

TEST_F(EngKivoKeyTest, AllFourMissingAreNamedInOrder) {
    TEngKivoKey key;
    EXPECT_FALSE(key.OpenKey(dir.file("fir.des")));
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0],
              "Sorry, one or more of the KIVO files needed for the fir key could not be found."
              "\n\nNot found:  " +
                  dir.file("fir.des") + ", " + dir.file("fir.tax") + ", " + dir.file("fir.chr") +
                  ", " + dir.file("fir.dat") + ".");
}

TEST_F(EngKivoKeyTest, OpensWithoutIndexAndKeepsItsName) {
    testkeys::WriteTinyKey(dir, "oak", tiny);
    TEngKivoKey key;
    ASSERT_TRUE(key.OpenKey(dir.file("oak.des")));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(key.GetIndFileName(), dir.file("oak.ind"));
    EXPECT_EQ(key.OpenedFiles(), kivoedit::TKeyFiles("01111"));
    EXPECT_EQ(key.TaxonCount(), 3);
    EXPECT_EQ(key.StateCount(), 2);
    EXPECT_FALSE(key.ShortNames());
}

TEST_F(EngKivoKeyTest, IndexFileIsOpenedWhenPresent) {
    testkeys::WriteTinyKey(dir, "oak", tiny);
    testkeys::WriteFile(dir.file("oak.ind"), "0 20 2\n");
    TEngKivoKey key;
    ASSERT_TRUE(key.OpenKey(dir.file("oak.des")));
    EXPECT_TRUE(key.OpenedFiles().test(kivoedit::kfInd));
}

TEST_F(EngKivoKeyTest, FilesAreFoundWhateverTheirLetterCase) {
    testkeys::WriteTinyKey(dir, "oak", tiny);
    for (const char* ext : {"des", "tax", "chr", "dat"}) {
        std::string upper = ext;
        for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
        std::filesystem::rename(dir.file(std::string("oak.") + ext), dir.file("OAK." + upper));
    }
    TEngKivoKey key;
    ASSERT_TRUE(key.OpenKey(dir.file("oak.des")));
    EXPECT_EQ(key.GetTaxonName(1), "Picea");
    EXPECT_EQ(key.ReadTitleLines().front(), "Conifers");
}

TEST_F(EngKivoKeyTest, ATriedOpenShowsNothingAndKeepsTheRefusalForItsCaller) {
    testkeys::WriteTinyKey(dir, "oak", tiny);
    std::filesystem::remove(dir.file("oak.dat"));
    TempDir large;
    testkeys::WriteTinyKey(large, "big", testkeys::UniformKey(10001, 1));
    const struct {
        const char* name;
        std::string path;
        std::string refusal;
    } cases[] = {
        {"files missing", dir.file("oak.des"),
         "Sorry, one or more of the KIVO files needed for the oak key could not be found."
         "\n\nNot found:  " +
             dir.file("oak.dat") + "."},
        {"too large", large.file("big.des"),
         "The KIVO key you wish to access is too large for this copy of KIVO.  The key cannot "
         "be opened."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.Clear();
        TEngKivoKey key;
        EXPECT_FALSE(key.TryOpenKey(c.path));
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(key.Refusal(), c.refusal);
        EXPECT_TRUE(key.RefusalShown());
        EXPECT_FALSE(key.OpenKey(c.path));
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.refusal}) << "OpenKey says it";
    }
    testkeys::WriteTinyKey(dir, "oak", tiny);
    TEngKivoKey key;
    ASSERT_FALSE(key.TryOpenKey(large.file("big.des")));
    EXPECT_TRUE(key.TryOpenKey(dir.file("oak.des")));
    EXPECT_EQ(key.Refusal(), "") << "an open that goes through leaves no refusal behind";
}

TEST_F(EngKivoKeyTest, LimitOfTenThousandTaxaAndStates) {
    struct Case {
        int taxa, states;
        bool opens;
    };
    const Case cases[] = {{2001, 2001, true},
                          {10000, 1, true},
                          {10001, 1, false},
                          {1, 10000, true},
                          {1, 10001, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.taxa) + " x " + std::to_string(c.states));
        TempDir folder;
        testkeys::WriteLargeKey(folder, "big", c.taxa, c.states, '+');
        dialogs.Clear();
        TEngKivoKey key;
        EXPECT_EQ(key.OpenKey(folder.file("big.des")), c.opens);
        EXPECT_EQ(key.KeyOpen(), c.opens);
        if (c.opens) {
            EXPECT_TRUE(dialogs.shown().empty());
            EXPECT_EQ(key.TaxonCount(), c.taxa);
        } else {
            EXPECT_EQ(dialogs.texts(),
                      std::vector<std::string>{"The KIVO key you wish to access is too large for "
                                               "this copy of KIVO.  The key cannot be opened."});
            EXPECT_TRUE(key.OpenedFiles().none());
        }
    }
}

TEST_F(EngKivoKeyTest, TaxonLayoutsAndCounts) {
    struct Case {
        const char* name;
        std::string taxonFile;
        bool opens;
        int taxa;
        bool shortNames;
    };
    const std::string blank80(80, ' ');
    const Case cases[] = {
        {"LongNamesWithMarker",
         "Abies" + blank80.substr(5) + "Picea" + blank80.substr(5) + std::string(80, '$'), true, 2,
         false},
        {"ShortNames", std::string(80, 'x') + "A" + std::string(39, ' '), true, 3, true},
        {"MarkerOnly", std::string(80, '$'), true, 0, false},
        {"EmptyTaxonFile", "", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        testkeys::WriteTinyKey(folder, "oak", tiny);
        testkeys::WriteFile(folder.file("oak.tax"), c.taxonFile);
        dialogs.Clear();
        TEngKivoKey key;
        EXPECT_EQ(key.OpenKey(folder.file("oak.des")), c.opens);
        EXPECT_TRUE(dialogs.shown().empty());
        if (!c.opens) {
            EXPECT_TRUE(key.OpenedFiles().none());
            continue;
        }
        EXPECT_EQ(key.TaxonCount(), c.taxa);
        EXPECT_EQ(key.ShortNames(), c.shortNames);
        EXPECT_EQ(key.RecordsPerState(), 1);
    }
}

TEST_F(EngKivoKeyTest, UnopenableMainFileClosesEverything) {
    testkeys::WriteTinyKey(dir, "oak", tiny);
    std::filesystem::remove(dir.file("oak.dat"));
    std::filesystem::create_directory(dir.file("oak.dat"));  // exists, cannot be opened
    TEngKivoKey key;
    EXPECT_FALSE(key.OpenKey(dir.file("oak.des")));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(key.KeyOpen());
    EXPECT_TRUE(key.OpenedFiles().none());
}

TEST_F(EngKivoKeyTest, TextsAreTrimmedAtBothEndsAndCutAtNul) {
    testkeys::WriteTinyKey(dir, "oak", tiny);
    std::string states = "  \t Leaves \"lobed\"  \x01" + std::string(59, ' ');
    states += std::string("Bark\0rough", 10) + std::string(70, ' ');
    testkeys::WriteFile(dir.file("oak.chr"), states);
    TEngKivoKey key;
    ASSERT_TRUE(key.OpenKey(dir.file("oak.des")));
    EXPECT_EQ(key.GetStateText(0), "Leaves \"lobed\"");
    EXPECT_EQ(key.GetStateText(1), "Bark");
    EXPECT_EQ(key.GetTaxonName(0), "Abies concolor/white fir|ABCO>ABCO.TXT");
    EXPECT_EQ(key.GetTaxonName(-1), "");
    EXPECT_EQ(key.GetTaxonName(3), "");
    EXPECT_EQ(key.GetStateText(2), "");
    key.CloseKey();
    EXPECT_EQ(key.GetTaxonName(0), "");
}

TEST_F(EngKivoKeyTest, CellsComeThroughTheOneRecordCache) {
    TinyKey wide = testkeys::UniformKey(85, 2, '-');
    wide.rows[0][39] = '+';
    wide.rows[0][40] = '*';
    wide.rows[1][84] = '#';
    testkeys::WriteTinyKey(dir, "oak", wide);
    TEngKivoKey key;
    ASSERT_TRUE(key.OpenKey(dir.file("oak.des")));
    ASSERT_EQ(key.RecordsPerState(), 3);
    struct Read {
        int state, taxon;
        char code;
        long long readsAfter;
    };
    const Read reads[] = {
        {0, 0, '-', 1},
        {0, 39, '+', 1},
        {0, 40, '*', 2},
        {0, 79, '-', 2},
        {0, 0, '-', 3},
        {1, 0, '-', 4},
        {1, 84, '#', 5},
        {1, 80, '-', 5},
        {0, 80, '-', 6},
        // Out of range: a space, and the file is not read.
        {0, 85, ' ', 6},
        {2, 0, ' ', 6},
        {-1, 0, ' ', 6},
        {0, -1, ' ', 6},
    };
    for (const Read& r : reads) {
        SCOPED_TRACE(std::to_string(r.state) + "," + std::to_string(r.taxon));
        EXPECT_EQ(key.GetCellCode(r.state, r.taxon), r.code);
        EXPECT_EQ(key.DataRecordReads(), r.readsAfter);
    }
}

TEST_F(EngKivoKeyTest, ShortDataFileRaisesTheFileErrorWithItsName) {
    testkeys::WriteTinyKey(dir, "oak", testkeys::UniformKey(45, 3, '+'));
    std::filesystem::resize_file(dir.file("oak.dat"), 3 * 40);  // 3 of the 6 records
    TEngKivoKey key;
    ASSERT_TRUE(key.OpenKey(dir.file("oak.des")));
    EXPECT_EQ(key.GetCellCode(1, 0), '+');
    try {
        key.GetCellCode(1, 44);
        FAIL() << "a cell beyond the end of the data file was read";
    } catch (const keyformat::FileError& error) {
        EXPECT_EQ(error.fileName(), dir.file("oak.dat"));
    }
    EXPECT_THROW(key.GetCellCode(2, 0), keyformat::FileError);
    EXPECT_TRUE(key.KeyOpen());
    EXPECT_EQ(key.GetCellCode(1, 1), '+');  // the last record read is still served
}

TEST_F(EngKivoKeyTest, ChangingTheKeyCloses) {
    testkeys::WriteTinyKey(dir, "oak", tiny);
    TEngKivoKey key;
    ASSERT_TRUE(key.OpenKey(dir.file("oak.des")));
    key.SetDirectory(dir.path());
    EXPECT_FALSE(key.KeyOpen());
    EXPECT_TRUE(key.OpenedFiles().none());
    ASSERT_TRUE(key.CheckFiles());
    key.SetKeyName("oak");
    EXPECT_FALSE(key.KeyOpen());
}

TEST_F(EngKivoKeyTest, TitleLinesAsRead) {
    tiny.title = {"  Oaks  ", "", "Key"};
    testkeys::WriteTinyKey(dir, "oak", tiny);
    TEngKivoKey key;
    ASSERT_TRUE(key.OpenKey(dir.file("oak.des")));
    EXPECT_EQ(key.ReadTitleLines(), tiny.title);
    EXPECT_EQ(key.ReadTitleLines(), tiny.title);  // read again from the start
}

}  // namespace

namespace {

// What the editor saves, the engine reads back: texts (cut to 80, trimmed) and every cell.
TEST(EngKivoKeyRoundTrip, SavedKeyReopensWithEveryTextAndCell) {
    TempDir dir;
    platform::ScriptedDialogs dialogs;
    keyformat::KeyContent document;
    document.titleLines = {"Oaks", "", "Key to members of Quercus in Velmora"};
    for (int t = 0; t < 41; ++t) document.taxa.push_back(" Taxon " + std::to_string(t));
    document.taxa[7] = std::string(85, 'q');
    document.states = {"Leaves lobed", "", "Acorn \"long\""};
    const std::string codes = "+-*? #";
    document.cell = [&codes](int s, int t) { return codes[static_cast<std::size_t>(s + t) % 6]; };
    kivoedit::KeySession session;
    heldkey::Hold(session, document);
    ASSERT_EQ(session.SaveAs(dir.file("oak.des"), heldkey::AsItStands()).status,
              kivoedit::SaveOutcome::Status::Saved);

    TEngKivoKey key;
    ASSERT_TRUE(key.OpenKey(dir.file("oak.des")));
    EXPECT_EQ(key.ReadTitleLines(), document.titleLines);
    ASSERT_EQ(key.TaxonCount(), 41);
    ASSERT_EQ(key.StateCount(), 3);
    EXPECT_EQ(key.RecordsPerState(), 2);
    EXPECT_EQ(key.GetTaxonName(0), "Taxon 0");
    EXPECT_EQ(key.GetTaxonName(7), std::string(80, 'q'));
    EXPECT_EQ(key.GetStateText(1), "");
    EXPECT_EQ(key.GetStateText(2), "Acorn \"long\"");
    for (int s = 0; s < 3; ++s) {
        for (int t = 0; t < 41; ++t) ASSERT_EQ(key.GetCellCode(s, t), document.cell(s, t));
    }
}

}  // namespace
