#include <gtest/gtest.h>

#include <QAction>
#include <QPlainTextEdit>
#include <filesystem>

#include "kivoedit/exchange/Spreadsheet.h"
#include "kivoedit/model/KeyDocumentFiles.h"
#include "kivoedit/ui/ImportReportWindow.h"
#include "kivoedit/ui/KeyTree.h"
#include "tests/kivoedit/ui/EditorFixture.h"

namespace {

using platform::Answer;
using testkeys::ReadFile;

// The folder with the DELTA samples comes from the build as a macro; the name picks one set in it.
std::string DeltaSet(const std::string& name) {
    return std::string(KIVO_DELTA_DIR) + "/" + name;
}

// The rows go by state: both oaks have lobed leaves, and only the first has stalked acorns.
// OpenTinyKey opens it under the name "oak", which the titles below show.
testkeys::TinyKey Oaks() {
    testkeys::TinyKey key;
    key.title = {"Oaks"};
    key.taxa = {"Quercus robur", "Quercus petraea"};
    key.states = {"Leaves lobed", "Acorn stalked"};
    key.rows = {"++", "+-"};
    return key;
}

class ImportExportTest : public EditorFixture {
protected:
    void ImportDelta(const std::string& folder) {
        dialogs.QueueOpenFolder(folder);
        window().action("MenuImportDelta")->trigger();
    }
    void ImportSpreadsheet(const std::string& file) {
        dialogs.QueueOpenFile(file);
        window().action("MenuImportSpreadsheet")->trigger();
    }
};

TEST_F(ImportExportTest, DeltaImportOpensANewUnsavedKey) {
    ImportDelta(DeltaSet("meadow"));
    ASSERT_TRUE(window().KeyIsOpen());
    EXPECT_EQ(window().windowTitle(), "KIVO Edit - Untitled");
    EXPECT_TRUE(window().Modified());
    EXPECT_FALSE(window().pages().control->isHidden());
    // The text character is the first taxon's notes file, named in its record.
    EXPECT_EQ(ItemTexts(window().pages().taxa->Tree),
              (std::vector<QString>{"Ranunculus acris>N0001.TXT", "Cuscuta epithymum",
                                    "Salvia pratensis", "Trifolium sp."}));
    EXPECT_EQ(window().Document().StateCount(), 14);
    // The integer character is a numeric character with its values.
    ASSERT_EQ(window().Document().NumericCount(), 1);
    EXPECT_EQ(window().Document().NumericCharacterAt(0).name, "plant height");
    EXPECT_EQ(window().Document().NumericCharacterAt(0).unit, "cm");
    EXPECT_EQ(window().Document().NumericValueAt(0, 0).Text(), "30-100");
    EXPECT_EQ(window().Document().StateText(8), "flower colour: red\x96purple");
    EXPECT_EQ(window().pages().title->Memo->toPlainText().toStdString(),
              "Meadow plants of the test flora. Specifications.\nConverted from DELTA.\n");
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests()[0].title, "Import DELTA");
    // Nothing was skipped; the report tells of the index made.
    ASSERT_NE(window().ImportReport(), nullptr);
    EXPECT_TRUE(window().ImportReport()->isVisible());
    EXPECT_EQ(window().ImportReport()->reportText(), "");
    EXPECT_TRUE(window().ImportReport()->summaryText().contains(
        "unsaved key with an index of 5 buttons, one per multistate character"))
        << window().ImportReport()->summaryText().toStdString();
    ASSERT_TRUE(window().Document().IndexFile().HasIndex());
    EXPECT_EQ(window().Document().IndexFile().index().ButtonCount(), 5);
    // Save asks for a name, as for a new key.
    dialogs.QueueSaveFile(dir.file("meadow.des"));
    window().DoFileCommand(fcSave);
    EXPECT_FALSE(window().Modified());
    EXPECT_TRUE(std::filesystem::exists(dir.file("meadow.dat")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("meadow.ind"))) << "the index is saved with it";
    EXPECT_TRUE(std::filesystem::exists(dir.file("meadow.num"))) << "the numbers too";
    EXPECT_EQ(ReadFile(dir.file("N0001.TXT")), "notes: Common in damp meadows.\r\n");
}

TEST_F(ImportExportTest, DeltaFaultsAreListedInTheReportWindow) {
    ImportDelta(DeltaSet("faults"));
    ASSERT_TRUE(window().KeyIsOpen());
    ASSERT_NE(window().ImportReport(), nullptr);
    const QString text = window().ImportReport()->reportText();
    EXPECT_TRUE(text.contains("character 2, item 1: state 3 does not exist; ignored"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("character 9, item 2: the character does not exist; ignored"))
        << text.toStdString();
    EXPECT_TRUE(window().ImportReport()->summaryText().contains("4 things were skipped or ignored"))
        << window().ImportReport()->summaryText().toStdString();
    EXPECT_TRUE(dialogs.shown().empty());
}

// A data set of a hundred thousand faults of one kind: the window lists fifty and counts the
// rest, and its summary tells them all.
TEST_F(ImportExportTest, DeltaFaultsByTheHundredThousandAreCountedNotListed) {
    testkeys::WriteFile(dir.file("specs"), "*NUMBER OF CHARACTERS 1\n");
    testkeys::WriteFile(dir.file("chars"), "*CHARACTER LIST\n#1. a/ 1. x/ 2. y/\n");
    std::string items = "*ITEM DESCRIPTIONS\n# Poa/ 1,1";
    for (int n = 0; n < 100000; ++n) items += " 7,1";
    testkeys::WriteFile(dir.file("items"), items + "\n");
    ImportDelta(dir.path());
    ASSERT_NE(window().ImportReport(), nullptr);
    const QStringList lines = window().ImportReport()->reportText().split('\n');
    ASSERT_EQ(lines.size(), 51);
    EXPECT_EQ(lines.back(), "... and 99,950 more like it");
    EXPECT_TRUE(
        window().ImportReport()->summaryText().contains("100,000 things were skipped or ignored"))
        << window().ImportReport()->summaryText().toStdString();
}

TEST_F(ImportExportTest, FailedImportNamesTheFileAndKeepsTheOpenKey) {
    OpenTinyKey(Oaks());
    // Of the three files only chars lacks a directive with its asterisk, so the error must name
    // that one and not the folder or a neighbour.
    testkeys::WriteFile(dir.file("specs"), "*NUMBER OF CHARACTERS 1\n");
    testkeys::WriteFile(dir.file("chars"), "not DELTA\n");
    testkeys::WriteFile(dir.file("items"), "*ITEM DESCRIPTIONS\n");
    ImportDelta(dir.path());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, platform::MessageKind::Error);
    EXPECT_NE(dialogs.shown()[0].text.find(dir.file("chars")), std::string::npos)
        << dialogs.shown()[0].text;
    EXPECT_NE(dialogs.shown()[0].text.find("not a DELTA file"), std::string::npos);
    // Title and taxa are still those of the oaks: a failed import must not have touched the open
    // key by the time it gives up.
    EXPECT_EQ(window().windowTitle(), "KIVO Edit - oak");
    EXPECT_EQ(window().Document().TaxonCount(), 2);

    testkeys::WriteFile(dir.file("bad.csv"), "Taxon,a\nPoa,+\nCarex,often\n");
    dialogs.Clear();
    ImportSpreadsheet(dir.file("bad.csv"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    // The row counts the header line and the column counts the taxon names, so "often" on the
    // third line, second field, is row 3, column 2.
    EXPECT_NE(dialogs.shown()[0].text.find("row 3, column 2: \"often\" is not a cell"),
              std::string::npos)
        << dialogs.shown()[0].text;
    EXPECT_EQ(window().windowTitle(), "KIVO Edit - oak");
}

TEST_F(ImportExportTest, ImportAsksToSaveTheChangedKeyAndCancelKeepsIt) {
    // A new key counts as changed before anything is edited, so the import has to ask. The file
    // uses semicolons, where the one above uses commas; both are read.
    NewKey(2, 2);
    testkeys::WriteFile(dir.file("flora.csv"), "Taxon;a;b\nPoa;+;-\n");
    dialogs.QueueAnswer(Answer::Cancel);
    ImportSpreadsheet(dir.file("flora.csv"));
    ASSERT_EQ(dialogs.texts(), (std::vector<std::string>{"Save changes to the Untitled key?"}));
    EXPECT_EQ(window().Document().TaxonCount(), 2);
    EXPECT_EQ(window().Document().TaxonText(0), "");

    dialogs.Clear();
    dialogs.QueueAnswer(Answer::No);
    ImportSpreadsheet(dir.file("flora.csv"));
    EXPECT_EQ(window().Document().TaxonCount(), 1);
    EXPECT_EQ(window().Document().TaxonText(0), "Poa");
    EXPECT_EQ(GridRowText(0), "+-");
    // No window is made for an empty report, so code that uses the report must expect a null
    // pointer.
    EXPECT_EQ(window().ImportReport(), nullptr);  // nothing to report
}

TEST_F(ImportExportTest, ExportWritesTheOpenKeyAndImportGivesItBack) {
    OpenTinyKey(Oaks());
    dialogs.QueueSaveFile(dir.file("oaks.csv"));
    window().action("MenuExportSpreadsheet")->trigger();
    // The table is offered beside the key, under its name.
    EXPECT_EQ(dialogs.fileRequests().back().initialPath, dir.folder() + "oak.csv");
    ASSERT_TRUE(std::filesystem::exists(dir.file("oaks.csv")));
    EXPECT_EQ(ReadFile(dir.file("oaks.csv")),
              "\xEF\xBB\xBFTaxon,Leaves lobed,Acorn stalked\r\nQuercus robur,+,+\r\nQuercus "
              "petraea,+,-\r\n");
    ImportSpreadsheet(dir.file("oaks.csv"));
    EXPECT_EQ(ItemTexts(window().pages().taxa->Tree),
              (std::vector<QString>{"Quercus robur", "Quercus petraea"}));
    EXPECT_EQ(ItemTexts(window().pages().states->Tree),
              (std::vector<QString>{"Leaves lobed", "Acorn stalked"}));
    EXPECT_EQ(GridColumn(1), "++");
    EXPECT_EQ(GridColumn(2), "+-");
    EXPECT_EQ(window().windowTitle(), "KIVO Edit - Untitled");
}

// SDD, DELTA and NEXUS out of the open key, each offered beside it; the SDD document read
// back gives the same taxa, states and cells.
TEST_F(ImportExportTest, ExportsWriteTheOpenKeyAndImportSddGivesItBack) {
    OpenTinyKey(Oaks());
    dialogs.QueueSaveFile(dir.file("oak.xml"));
    window().action("MenuExportSdd")->trigger();
    EXPECT_EQ(dialogs.fileRequests().back().initialPath, dir.folder() + "oak.xml");
    dialogs.QueueSaveFile(dir.file("oak.nex"));
    window().action("MenuExportNexus")->trigger();
    std::filesystem::create_directory(dir.file("delta"));
    dialogs.QueueOpenFolder(dir.file("delta"));
    window().action("MenuExportDelta")->trigger();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown()[0].text;
    EXPECT_NE(ReadFile(dir.file("oak.nex")).find("'Quercus petraea' 01"), std::string::npos);
    for (const char* file : {"specs", "chars", "items"})
        EXPECT_TRUE(std::filesystem::exists(dir.file(std::string("delta/") + file))) << file;
    dialogs.QueueOpenFile(dir.file("oak.xml"));
    window().action("MenuImportSdd")->trigger();
    EXPECT_EQ(window().windowTitle(), "KIVO Edit - Untitled");
    EXPECT_EQ(ItemTexts(window().pages().taxa->Tree),
              (std::vector<QString>{"Quercus robur", "Quercus petraea"}));
    EXPECT_EQ(ItemTexts(window().pages().states->Tree),
              (std::vector<QString>{"Leaves lobed", "Acorn stalked"}));
    EXPECT_EQ(GridColumn(1), "++");
    EXPECT_EQ(GridColumn(2), "+-");
}

// The notes and picture an SDD document brings are written beside the key when Save As gives
// it a folder; a key closed unsaved leaves nothing behind.
TEST_F(ImportExportTest, SddNotesAndPictureGoWithTheFirstSave) {
    std::filesystem::create_directory(dir.file("in"));
    testkeys::WriteFile(dir.file("in/abal.jpg"), "\xFF\xD8\xFF\xE0 jpeg");
    testkeys::WriteFile(
        dir.file("in/firs.xml"),
        "<Datasets xmlns=\"http://rs.tdwg.org/UBIF/2006/\"><Dataset><Representation><Label>Firs"
        "</Label></Representation><TaxonNames><TaxonName id=\"t\"><Representation><Label>"
        "Abies alba</Label></Representation></TaxonName></TaxonNames>"
        "<CodedDescriptions><CodedDescription id=\"d\">"
        "<Representation><Label>Abies alba</Label><MediaObject ref=\"m\"/></Representation>"
        "<Scope><TaxonName ref=\"t\"/></Scope></CodedDescription></CodedDescriptions>"
        "<NaturalLanguageDescriptions><NaturalLanguageDescription id=\"n\"><Representation>"
        "<Label>ABAL.TXT</Label></Representation><Scope><TaxonName ref=\"t\"/></Scope>"
        "<NaturalLanguageData><Text>A tall fir.</Text></NaturalLanguageData>"
        "</NaturalLanguageDescription></NaturalLanguageDescriptions><MediaObjects>"
        "<MediaObject id=\"m\"><Type>Image</Type><Source href=\"abal.jpg\"/></MediaObject>"
        "</MediaObjects></Dataset></Datasets>");
    dialogs.QueueOpenFile(dir.file("in/firs.xml"));
    window().action("MenuImportSdd")->trigger();
    ASSERT_TRUE(window().KeyIsOpen());
    EXPECT_EQ(window().Document().TaxonText(0), "Abies alba|ABAL>ABAL.TXT");
    EXPECT_FALSE(std::filesystem::exists(dir.file("in/ABAL.TXT")));
    std::filesystem::create_directory(dir.file("out"));
    dialogs.QueueSaveFile(dir.file("out/FIRS.des"));
    window().DoFileCommand(fcSave);
    EXPECT_FALSE(window().Modified());
    EXPECT_EQ(ReadFile(dir.file("out/ABAL.JPG")), ReadFile(dir.file("in/abal.jpg")));
    EXPECT_EQ(ReadFile(dir.file("out/ABAL.TXT")), "A tall fir.");

    dialogs.QueueOpenFile(dir.file("in/firs.xml"));
    window().action("MenuImportSdd")->trigger();
    dialogs.QueueAnswer(Answer::No);
    window().DoFileCommand(fcClose);
    std::filesystem::remove(dir.file("out/ABAL.JPG"));
    dialogs.QueueSaveFile(dir.file("out/OTHER.des"));
    OpenTinyKey(Oaks());
    window().DoFileCommand(fcSaveAs);
    EXPECT_FALSE(std::filesystem::exists(dir.file("out/ABAL.JPG")));
}

TEST_F(ImportExportTest, CancelledDialogsChangeNothing) {
    OpenTinyKey(Oaks());
    dialogs.QueueOpenFolder(std::nullopt);
    window().action("MenuImportDelta")->trigger();
    dialogs.QueueSaveFile(std::nullopt);
    window().action("MenuExportSpreadsheet")->trigger();
    EXPECT_EQ(window().windowTitle(), "KIVO Edit - oak");
    EXPECT_FALSE(window().Modified());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.fileRequests().size(), 3u);  // the open, then the two cancelled
}

}  // namespace
