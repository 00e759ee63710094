#include <gtest/gtest.h>

#include <filesystem>

#include "keyformat/NumericFile.h"
#include "tests/support/TestKeys.h"
#include "tests/tools/KivokeyRun.h"

using testkeys::ReadFile;
using testkeys::TempDir;

namespace {

std::string Sample(const std::string& file) {
    return std::string(KIVO_SAMPLES_DIR) + "/" + file;
}
std::string DeltaSet(const std::string& name) {
    return std::string(KIVO_DELTA_DIR) + "/" + name;
}

class ExchangeCommandsTest : public ::testing::Test {
protected:
    TempDir dir_;
    testkeys::CurrentDirectoryGuard cwd_;
};

TEST_F(ExchangeCommandsTest, ImportDeltaWritesAKeyThatOpens) {
    const KivokeyRun run =
        RunKivokey({"import-delta", DeltaSet("meadow"), dir_.file("meadow.des")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, dir_.file("meadow.des") + "\n");
    EXPECT_EQ(run.err,
              "kivokey import-delta: index: 5 buttons, one per multistate character, in 1 group "
              "of up to 20 consecutive characters\n");
    // The integer character with its values, and the text character as notes.
    EXPECT_NE(ReadFile(dir_.file("meadow.num")).find("plant height\tcm\tinteger"),
              std::string::npos);
    EXPECT_EQ(ReadFile(dir_.file("N0001.TXT")), "notes: Common in damp meadows.\r\n");
    const KivokeyRun index = RunKivokey({"index", dir_.file("meadow.des")});
    ASSERT_EQ(index.status, 0) << index.err;
    EXPECT_NE(index.out.find("leaf blade"), std::string::npos) << index.out;
    const KivokeyRun info = RunKivokey({"info", dir_.file("meadow.des"), "--json"});
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("\"taxa\": 4"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("\"states\": 14"), std::string::npos) << info.out;
    EXPECT_NE(ReadFile(dir_.file("meadow.des")).find("Converted from DELTA."), std::string::npos);
}

// The sample DELTA data set that README offers to try, imported into folders that do not exist
// yet: the imports make them, as `web` does.
TEST_F(ExchangeCommandsTest, ImportsMakeTheirTargetFolder) {
    testkeys::WriteFile(dir_.file("table.csv"), "Taxon,red,blue\nAlpha,+,-\n");
    const struct {
        std::vector<std::string> args;
        std::string target;
    } cases[] = {
        {{"import-delta", Sample("delta")}, dir_.file("new/conifers/CONIFERS.des")},
        {{"import-csv", dir_.file("table.csv")}, dir_.file("new/table/TABLE.des")},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back(c.target);
        const KivokeyRun run = RunKivokey(args);
        ASSERT_EQ(run.status, 0) << c.args[0] << ": " << run.err;
        EXPECT_EQ(run.out, c.target + "\n");
        EXPECT_TRUE(std::filesystem::exists(c.target)) << c.target;
    }
    const KivokeyRun info = RunKivokey({"info", dir_.file("new/conifers/CONIFERS.des"), "--json"});
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("\"taxa\": 8"), std::string::npos) << info.out;
}

TEST_F(ExchangeCommandsTest, ImportDeltaReportsFaultsOnStderrAndStillWrites) {
    const KivokeyRun run =
        RunKivokey({"import-delta", DeltaSet("faults"), dir_.file("faults.des")});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find(
                  "kivokey import-delta: character 2, item 1: state 3 does not exist; ignored\n"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(std::filesystem::exists(dir_.file("faults.dat")));
}

TEST_F(ExchangeCommandsTest, ImportDeltaOfAFolderThatIsNotDeltaWritesNothing) {
    testkeys::WriteFile(dir_.file("specs"), "*NUMBER OF CHARACTERS 1\n");
    testkeys::WriteFile(dir_.file("chars"), "just some notes\n");
    testkeys::WriteFile(dir_.file("items"), "*ITEM DESCRIPTIONS\n# Poa/ 1,1\n");
    const KivokeyRun run = RunKivokey({"import-delta", dir_.path(), dir_.file("out.des")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "kivokey: " + dir_.file("chars") + ": not a DELTA file: no *CHARACTER LIST\n");
    EXPECT_FALSE(std::filesystem::exists(dir_.file("out.des")));
    const KivokeyRun missing =
        RunKivokey({"import-delta", dir_.file("none"), dir_.file("out.des")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find(dir_.file("none/specs")), std::string::npos) << missing.err;
}

TEST_F(ExchangeCommandsTest, ExportThenImportGivesBackTheSampleKey) {
    const KivokeyRun exported =
        RunKivokey({"export-csv", Sample("TREES.DES"), dir_.file("trees.csv")});
    ASSERT_EQ(exported.status, 0) << exported.err;
    const KivokeyRun imported =
        RunKivokey({"import-csv", dir_.file("trees.csv"), dir_.file("back.des")});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.err, "");
    // Names, states and cells: the written files are byte for byte the sample's.
    EXPECT_EQ(ReadFile(dir_.file("back.tax")), ReadFile(Sample("TREES.TAX")));
    EXPECT_EQ(ReadFile(dir_.file("back.chr")), ReadFile(Sample("TREES.CHR")));
    EXPECT_EQ(ReadFile(dir_.file("back.dat")), ReadFile(Sample("TREES.DAT")));
}

TEST_F(ExchangeCommandsTest, ImportCsvWithABadFieldWritesNothing) {
    testkeys::WriteFile(dir_.file("flora.csv"), "Taxon;a;b\nPoa;+;-\nCarex;+;often\n");
    const KivokeyRun run =
        RunKivokey({"import-csv", dir_.file("flora.csv"), dir_.file("flora.des")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "kivokey: " + dir_.file("flora.csv") +
                           ": row 3, column 3: \"often\" is not a cell (+ - * ?)\n");
    EXPECT_FALSE(std::filesystem::exists(dir_.file("flora.des")));
}

// An import written over an existing key replaces its whole file set: the old key's index
// goes with its other files.
TEST_F(ExchangeCommandsTest, ImportOverAKeyReplacesThatKeysIndex) {
    const KivokeyRun exported =
        RunKivokey({"export-csv", Sample("TREES.DES"), dir_.file("trees.csv")});
    ASSERT_EQ(exported.status, 0) << exported.err;
    // A spreadsheet gives no index, a DELTA data set its own.
    const struct {
        std::vector<std::string> line;
        bool index;
    } imports[] = {{{"import-csv", dir_.file("trees.csv"), dir_.file("TREES.des")}, false},
                   {{"import-delta", DeltaSet("meadow"), dir_.file("TREES.des")}, true}};
    for (const auto& c : imports) {
        const std::string& command = c.line[0];
        for (const char* ext : {".DES", ".TAX", ".CHR", ".DAT", ".IND"}) {
            std::filesystem::copy_file(Sample(std::string("TREES") + ext),
                                       dir_.file(std::string("TREES") + ext),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        const KivokeyRun run = RunKivokey(c.line);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(std::filesystem::exists(dir_.file("TREES.IND")), c.index) << command;
        EXPECT_FALSE(std::filesystem::exists(dir_.file("TREES.ind"))) << "no twin: " << command;
        const KivokeyRun info = RunKivokey({"info", dir_.file("TREES.DES"), "--json"});
        EXPECT_NE(info.out.find(c.index ? "\"index\": true" : "\"index\": false"),
                  std::string::npos)
            << info.out;
        const KivokeyRun index = RunKivokey({"index", dir_.file("TREES.DES")});
        EXPECT_EQ(index.out.find("leaf blade") != std::string::npos, c.index)
            << command << ": " << index.out;
    }
}

// The SDD import writes the key with the notes and the picture its records name; a document
// that is not SDD writes nothing.
TEST_F(ExchangeCommandsTest, ImportSddWritesTheKeyWithItsNotesAndPicture) {
    testkeys::WriteFile(dir_.file("fir.jpg"), "\xFF\xD8\xFF\xE0 jpeg");
    testkeys::WriteFile(
        dir_.file("firs.xml"),
        "<Datasets xmlns=\"http://rs.tdwg.org/UBIF/2006/\"><Dataset><Representation>"
        "<Label>Firs</Label></Representation><Characters><CategoricalCharacter id=\"c\">"
        "<Representation><Label>Cones</Label></Representation><States>"
        "<StateDefinition id=\"u\"><Representation><Label>upright</Label></Representation>"
        "</StateDefinition><StateDefinition id=\"h\"><Representation><Label>hanging</Label>"
        "</Representation></StateDefinition></States></CategoricalCharacter></Characters>"
        "<CodedDescriptions><CodedDescription id=\"d\"><Representation><Label>Abies alba"
        "</Label></Representation><SummaryData><Categorical ref=\"c\"><State ref=\"u\"/>"
        "</Categorical></SummaryData><MediaObject ref=\"m\"/></CodedDescription>"
        "<CodedDescription id=\"e\"><Representation><Label>Picea abies</Label>"
        "</Representation><MediaObject ref=\"n\"/></CodedDescription></CodedDescriptions>"
        "<MediaObjects><MediaObject id=\"m\"><Type>Image</Type><Source href=\"fir.jpg\"/>"
        "</MediaObject></MediaObjects></Dataset></Datasets>");
    const KivokeyRun run =
        RunKivokey({"import-sdd", dir_.file("firs.xml"), dir_.file("out/FIRS.des")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, dir_.file("out/FIRS.des") + "\n");
    EXPECT_EQ(run.err,
              "kivokey import-sdd: taxon 2: the media object \"n\" does not exist\n"
              "kivokey import-sdd: index: 1 button, one per multistate character, in 1 group "
              "of up to 20 consecutive characters\n");
    EXPECT_EQ(ReadFile(dir_.file("out/FIR.JPG")), ReadFile(dir_.file("fir.jpg")));
    const KivokeyRun describe = RunKivokey({"describe", dir_.file("out/FIRS.des"), "1"});
    ASSERT_EQ(describe.status, 0) << describe.err;
    EXPECT_NE(describe.out.find("Cones: upright"), std::string::npos) << describe.out;
    EXPECT_EQ(ReadFile(dir_.file("out/FIRS.tax")).substr(0, 15), "Abies alba|FIR ");

    testkeys::WriteFile(dir_.file("other.xml"), "<Datasets><Dataset/></Datasets>");
    const KivokeyRun bad =
        RunKivokey({"import-sdd", dir_.file("other.xml"), dir_.file("bad/B.des")});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "kivokey: " + dir_.file("other.xml") +
                           ": not an SDD file: line 1, column 1: the document is not SDD: its "
                           "root element is \"Datasets\" in no namespace, not \"Datasets\" of "
                           "\"http://rs.tdwg.org/UBIF/2006/\"\n");
    EXPECT_FALSE(std::filesystem::exists(dir_.file("bad")));
}

// The sample key out as SDD (beside it) and DELTA, and back: the SDD key's files are the
// sample's byte for byte, its notes and pictures with them; the DELTA key has its states and
// cells. NEXUS gives the matrix.
TEST_F(ExchangeCommandsTest, ExportsAndImportsGiveBackTheSampleKey) {
    for (const auto& entry : std::filesystem::directory_iterator(KIVO_SAMPLES_DIR)) {
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), dir_.file(entry.path().filename().string()));
    }
    const KivokeyRun sdd =
        RunKivokey({"export-sdd", dir_.file("TREES.DES"), dir_.file("trees.xml")});
    ASSERT_EQ(sdd.status, 0) << sdd.err;
    EXPECT_EQ(sdd.out, dir_.file("trees.xml") + "\n");
    EXPECT_EQ(sdd.err, "");
    const KivokeyRun back =
        RunKivokey({"import-sdd", dir_.file("trees.xml"), dir_.file("back/TREES.des")});
    ASSERT_EQ(back.status, 0) << back.err;
    const std::pair<const char*, const char*> files[] = {
        {"TREES.des", "TREES.DES"}, {"TREES.tax", "TREES.TAX"}, {"TREES.chr", "TREES.CHR"},
        {"TREES.dat", "TREES.DAT"}, {"ABAL.TXT", "ABAL.TXT"},   {"ABAL.JPG", "ABAL.JPG"},
        {"TICO.JPG", "TICO.JPG"}};
    for (const auto& [made, sample] : files)
        EXPECT_EQ(ReadFile(dir_.file(std::string("back/") + made)), ReadFile(dir_.file(sample)))
            << made;
    const KivokeyRun delta = RunKivokey({"export-delta", dir_.file("TREES.DES"), dir_.file("set")});
    ASSERT_EQ(delta.status, 0) << delta.err;
    EXPECT_EQ(delta.err,
              "kivokey export-delta: the taxa's 31 notes files and 10 pictures are not part of a "
              "DELTA data set; left out\n");
    const KivokeyRun fromDelta =
        RunKivokey({"import-delta", dir_.file("set"), dir_.file("delta/TREES.des")});
    ASSERT_EQ(fromDelta.status, 0) << fromDelta.err;
    EXPECT_EQ(ReadFile(dir_.file("delta/TREES.chr")), ReadFile(dir_.file("TREES.CHR")));
    EXPECT_EQ(ReadFile(dir_.file("delta/TREES.dat")), ReadFile(dir_.file("TREES.DAT")));
    const KivokeyRun nexus =
        RunKivokey({"export-nexus", dir_.file("TREES.DES"), dir_.file("trees.nex")});
    ASSERT_EQ(nexus.status, 0) << nexus.err;
    const std::string matrix = ReadFile(dir_.file("trees.nex"));
    EXPECT_EQ(matrix.rfind("#NEXUS\n", 0), 0u);
    EXPECT_NE(matrix.find("DIMENSIONS NTAX=38 NCHAR=135;"), std::string::npos);
}

// SLIKS holds the yes/no part: the export names once the numeric characters it leaves out.
TEST_F(ExchangeCommandsTest, SliksNamesTheNumericCharactersItLeavesOut) {
    testkeys::TinyKey tiny;
    tiny.taxa = {"Poa", "Carex"};
    tiny.states = {"Awns"};
    tiny.rows = {"+-"};
    const std::string key = testkeys::WriteTinyKey(dir_, "grass", tiny);
    const KivokeyRun plain = RunKivokey({"sliks", key, "--date", "7 Mar 2026"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.err, "");
    const std::string script = ReadFile(dir_.file("grass.js"));
    keyformat::NumericData numeric;
    numeric.characters = {{"Leaf length", "mm", keyformat::NumericKind::Real},
                          {"Stamens", "", keyformat::NumericKind::Integer}};
    numeric.values.resize(2, std::vector<keyformat::NumericValue>(2));
    testkeys::WriteFile(dir_.file("GRASS.NUM"), keyformat::BuildNumericFile(numeric, 2));
    const KivokeyRun run = RunKivokey({"sliks", key, "--date", "7 Mar 2026"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "kivokey sliks: SLIKS holds the yes/no part of the key; it leaves out the 2 numeric "
              "characters \"Leaf length\", \"Stamens\".\n");
    EXPECT_EQ(ReadFile(dir_.file("grass.js")), script) << "the yes/no part as before";
}

TEST_F(ExchangeCommandsTest, UsageErrors) {
    const std::vector<std::vector<std::string>> lines = {
        {"import-delta", DeltaSet("meadow")},
        {"import-csv", "a.csv"},
        {"import-sdd", "a.xml"},
        {"export-sdd", "KEY"},
        {"export-delta", "KEY"},
        {"export-nexus", "KEY", "a", "b"},
        {"export-csv", "KEY"},
        {"import-delta", DeltaSet("meadow"), dir_.file(".des")}};
    for (const auto& line : lines) {
        const KivokeyRun run = RunKivokey(line);
        EXPECT_EQ(run.status, 2) << line[0];
        EXPECT_NE(run.err.find("kivokey " + line[0] + ":"), std::string::npos) << run.err;
    }
    EXPECT_EQ(RunKivokey({"export-csv", dir_.file("none.des"), dir_.file("x.csv")}).status, 2);
    EXPECT_FALSE(std::filesystem::exists(dir_.file("x.csv")));
}

}  // namespace
