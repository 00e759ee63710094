#include "kivoedit/exchange/KeyExports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "kivoedit/exchange/DeltaImport.h"
#include "kivoedit/exchange/ExportCharacters.h"
#include "kivoedit/exchange/SddImport.h"
#include "kivoedit/model/KeyDocumentFiles.h"
#include "kivoedit/model/KeySession.h"
#include "tests/kivoedit/exchange/DeltaTestSupport.h"
#include "tests/support/TestKeys.h"
#include "tools/keygen/KeyGenerator.h"

namespace {

using kivoedit::ExportSource;
using kivoedit::ImportedKey;
using testkeys::TempDir;

// A key made in code: title lines, taxon and state texts, one row of cells per state, and the
// index file's bytes ("" for none).
struct CodeKey {
    std::vector<std::string> title;
    std::vector<std::string> taxa;
    std::vector<std::string> states;
    std::vector<std::string> rows;
    std::string index;

    ExportSource Source(const std::string& folder = "") const {
        ExportSource source;
        source.key.titleLines = title;
        source.key.taxa = taxa;
        source.key.states = states;
        source.key.cell = keyformat::CellsFromRows(rows);
        if (!index.empty()) source.key.index = index;
        source.folder = folder;
        source.created = "2026-12-31T09:00:00";
        return source;
    }
};

std::vector<std::string> RowsOf(const ImportedKey& key) {
    std::vector<std::string> rows(key.states.size());
    for (std::size_t s = 0; s < key.states.size(); ++s) {
        for (std::size_t t = 0; t < key.taxa.size(); ++t)
            rows[s] += key.Cell(static_cast<int>(s), static_cast<int>(t));
    }
    return rows;
}

ImportedKey ThroughSdd(const CodeKey& key) {
    const kivoedit::ExportResult result = kivoedit::ExportSdd(key.Source(), "");
    return kivoedit::ImportSddBytes(result.files.at(0).second);
}

ImportedKey ThroughDelta(const CodeKey& key) {
    const kivoedit::ExportResult result = kivoedit::ExportDelta(key.Source());
    return deltatest::Import(result.files.at(0).second, result.files.at(1).second,
                             result.files.at(2).second);
}

// A key as a DELTA or SDD import makes it: "Feature: state" states, a button per character.
const CodeKey kImportedShape = {
    {"Conifers", "  of the Alps", "", "(c) 2026"},
    {"Abies alba/silver fir", "Picea abies", "Larix decidua/larch"},
    {"Leaves: evergreen", "Leaves: falling", "Cones: upright", "Cones: hanging", "Cones: none",
     "Resin blisters"},
    {"+-*", "-+*", "+-?", "-+?", "--?", "+-*"},
    "2 22 2\r\nLeaves and cones\r\n2\r\nLeaves\r\n1 2\r\nCones\r\n3 5\r\nBark\r\n1\r\n"
    "Resin blisters\r\n6 6\r\n"};

// Texts of every kind that breaks a format: XML's markup, DELTA's marks and comments, RTF,
// bytes over 127 (the undefined 0x81 too), control bytes, a formula and the cell codes.
const std::vector<std::string> kHostile = {
    "a<b>&c \"q\" 'x' ]]>", "\xe9\x85\x80\x81\xff high", "x/y * z # w/", "\\i{} {braces} \\'41",
    "<comment> only",       "*SHOW ~ #1. 1,2/",          "=SUM(A1)+-*?", "ctrl\x01\x1f",
};

CodeKey HostileKey() {
    CodeKey key;
    key.title = {"Key of <hostile> & \"texts\"", "\\par #2. /"};
    for (std::size_t i = 0; i < kHostile.size(); ++i) {
        // A taxon's ">" and "|" start its notes and picture references, and a "/" at its end an
        // empty common name: none of them is part of a name.
        std::string taxon = kHostile[i];
        std::replace(taxon.begin(), taxon.end(), '>', '}');
        std::replace(taxon.begin(), taxon.end(), '|', '{');
        if (taxon.back() == '/') taxon += 'x';
        key.taxa.push_back(taxon);
        key.states.push_back(kHostile[kHostile.size() - 1 - i]);
        key.rows.push_back(std::string("+-*?+-*?+-*?").substr(i % 4, kHostile.size()));
    }
    return key;
}

// Every text the way round: SDD keeps all but the control bytes that XML cannot hold; DELTA
// keeps them all (its blanks would collapse, the table holds no runs of them).
TEST(KeyExports, HostileTextsComeBack) {
    const CodeKey key = HostileKey();
    const ImportedKey sdd = ThroughSdd(key);
    const ImportedKey delta = ThroughDelta(key);
    std::vector<std::string> sddTaxa = key.taxa, sddStates = key.states;
    sddTaxa.back() = "ctrl??";
    sddStates.front() = "ctrl??";
    EXPECT_EQ(sdd.taxa, sddTaxa);
    EXPECT_EQ(sdd.states, sddStates);
    EXPECT_EQ(RowsOf(sdd), key.rows);
    EXPECT_EQ(delta.taxa, key.taxa);
    EXPECT_EQ(delta.states, key.states);
    EXPECT_EQ(RowsOf(delta), key.rows);
    EXPECT_EQ(sdd.titleLines, key.title);
}

TEST(KeyExports, ImportedKeyComesBackWithItsIndex) {
    for (const bool sdd : {true, false}) {
        SCOPED_TRACE(sdd ? "SDD" : "DELTA");
        const ImportedKey back = sdd ? ThroughSdd(kImportedShape) : ThroughDelta(kImportedShape);
        EXPECT_EQ(back.taxa, kImportedShape.taxa);
        EXPECT_EQ(back.states, kImportedShape.states);
        EXPECT_EQ(RowsOf(back), kImportedShape.rows);
        ASSERT_TRUE(back.index);
        // DELTA keeps the groups as character headings; SDD groups the buttons by number.
        const std::string groups =
            sdd ? "1 22 2\r\nCharacters 1-3\r\n3\r\n" : "2 22 2\r\nLeaves and cones\r\n2\r\n";
        EXPECT_EQ(back.index->Bytes().substr(0, groups.size()), groups);
        EXPECT_NE(back.index->Bytes().find("Cones\r\n3 5\r\n"), std::string::npos);
        EXPECT_NE(back.index->Bytes().find("Resin blisters\r\n6 6\r\n"), std::string::npos);
    }
}

struct CharactersCase {
    const char* name;
    std::vector<std::string> states;
    std::vector<std::string> rows;
    std::string index;
    std::vector<std::string> names;  // the characters made, "name: state|state"
};

class ExportCharactersTest : public ::testing::TestWithParam<CharactersCase> {};

TEST_P(ExportCharactersTest, ButtonsThatComeBackBecomeCharacters) {
    const CharactersCase& c = GetParam();
    CodeKey key{{"T"}, {"a", "b"}, c.states, c.rows, c.index};
    const ExportSource source = key.Source();
    std::vector<std::string> names;
    for (const kivoedit::ExportCharacter& character :
         kivoedit::ExportCharactersOf(source.key, kivoedit::IndexOf(source.key))) {
        std::string line = character.name + ":";
        for (const std::string& state : character.states) line += " " + state;
        names.push_back(line);
    }
    EXPECT_EQ(names, c.names);
}

const std::vector<std::string> kLeafStates = {"Leaf: ovate", "Leaf: linear", "Hairs"};
const std::string kPresentAbsentHairs = "Hairs: present absent";

const CharactersCase kCharactersCases[] = {
    {"ExclusiveRun",
     kLeafStates,
     {"+*", "-*", "??"},
     "1 2 2\nG\n1\nLeaf\n1 2\n",
     {"Leaf: ovate linear", kPresentAbsentHairs}},
    {"NoIndex",
     kLeafStates,
     {"+*", "-*", "??"},
     "",
     {"Leaf: ovate: present absent", "Leaf: linear: present absent", kPresentAbsentHairs}},
    {"StateInTwoButtons",
     kLeafStates,
     {"+*", "-*", "??"},
     "1 2 2\nG\n2\nLeaf\n1 2\nFirst look\n2 3\n",
     {"Leaf: ovate: present absent", "Leaf: linear: present absent", kPresentAbsentHairs}},
    {"NotARun",
     {"Leaf: ovate", "Hairs", "Leaf: linear"},
     {"+*", "??", "-*"},
     "1 2 2\nG\n1\nLeaf\n-2 1 1 3 3\n",
     {"Leaf: ovate: present absent", kPresentAbsentHairs, "Leaf: linear: present absent"}},
    {"StatesNotNamedByTheButton",
     {"ovate", "linear", "Hairs"},
     {"+*", "-*", "??"},
     "1 2 2\nG\n1\nLeaf\n1 2\n",
     {"ovate: present absent", "linear: present absent", kPresentAbsentHairs}},
    {"CellsAnImportCannotGiveBack",
     kLeafStates,
     {"+?", "-*", "??"},
     "1 2 2\nG\n1\nLeaf\n1 2\n",
     {"Leaf: ovate: present absent", "Leaf: linear: present absent", kPresentAbsentHairs}},
    {"PresentAbsentStatesStaySeparate",
     {"Spines: present", "Spines: absent", "Hairs"},
     {"+-", "-+", "??"},
     "1 2 2\nG\n1\nSpines\n1 2\n",
     {"Spines: present: present absent", "Spines: absent: present absent", kPresentAbsentHairs}},
};

INSTANTIATE_TEST_SUITE_P(Export, ExportCharactersTest, ::testing::ValuesIn(kCharactersCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyExports, NexusMatrix) {
    const CodeKey key = {{"Two 'quoted' taxa"},
                         {"Poa annua/annual meadow-grass|POAN>POAN.TXT", "Poa annua", "O'Brien's"},
                         {"Leaf: flat", "Leaf: rolled", "Awns"},
                         {"+*?", "-*?", "+-*"},
                         "1 2 2\nG\n1\nLeaf\n1 2\n"};
    const std::string nexus = kivoedit::ExportNexus(key.Source()).files.at(0).second;
    EXPECT_EQ(nexus,
              "#NEXUS\n[Written by KIVO Edit: 'Two ''quoted'' taxa']\n\nBEGIN DATA;\n"
              "  DIMENSIONS NTAX=3 NCHAR=2;\n"
              "  FORMAT DATATYPE=STANDARD MISSING=? GAP=- SYMBOLS=\"0 1\";\n"
              "  CHARSTATELABELS\n"
              "    1 'Leaf' / 'flat' 'rolled',\n"
              "    2 'Awns' / 'present' 'absent'\n"
              "  ;\n  MATRIX\n"
              "    'Poa annua/annual meadow-grass' 00\n"
              "    'Poa annua' (01)1\n"
              "    'O''Brien''s' ?(01)\n"
              "  ;\nEND;\n");
}

// The sample key through SDD and back: every file byte for byte, its notes and pictures too
// (the document written in the key's folder); through DELTA the same states and cells, the
// taxa without their notes and picture references.
TEST(KeyExports, SampleKeyComesBack) {
    TempDir dir;
    for (const auto& entry : std::filesystem::directory_iterator(KIVO_SAMPLES_DIR)) {
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), dir.file(entry.path().filename().string()));
    }
    kivoedit::KeySession session;
    ASSERT_TRUE(session.Open(dir.file("TREES.DES")).KeyOpened());
    ExportSource source;
    source.key = kivoedit::SaveDataOf(session.Document());
    source.folder = dir.folder();
    source.created = "2026-12-31T09:00:00";
    const kivoedit::ExportResult sdd = kivoedit::ExportSdd(source, dir.folder());
    EXPECT_TRUE(sdd.report.empty());
    kivoedit::WriteExportFile(sdd, dir.file("trees.xml"));
    const ImportedKey back = kivoedit::ImportSddFile(dir.file("trees.xml"));
    EXPECT_EQ(back.titleLines, source.key.titleLines);
    EXPECT_EQ(back.taxa, source.key.taxa);
    EXPECT_EQ(back.states, source.key.states);
    std::size_t notes = 0, pictures = 0;
    for (const kivoedit::ImportedFile& file : back.companions) {
        if (file.copyFrom.empty()) {
            ++notes;
            EXPECT_EQ(file.bytes, testkeys::ReadFile(dir.file(file.name))) << file.name;
        } else {
            ++pictures;
            EXPECT_EQ(file.copyFrom, dir.file(file.name));
        }
    }
    EXPECT_EQ(notes, 31u);
    EXPECT_EQ(pictures, 10u);
    const std::string rows = keyformat::BuildDataFile(
        static_cast<int>(back.taxa.size()), static_cast<int>(back.states.size()),
        [&back](int s, int t) { return back.Cell(s, t); });
    EXPECT_EQ(rows, testkeys::ReadFile(dir.file("TREES.DAT")));

    const kivoedit::ExportResult delta = kivoedit::ExportDelta(source);
    kivoedit::WriteExportFiles(delta, dir.folder());
    const ImportedKey fromDelta = kivoedit::ImportDeltaFolder(dir.path());
    EXPECT_EQ(fromDelta.states, source.key.states);
    ASSERT_EQ(fromDelta.taxa.size(), source.key.taxa.size());
    for (std::size_t t = 0; t < source.key.taxa.size(); ++t) {
        const std::string& record = source.key.taxa[t];
        EXPECT_EQ(fromDelta.taxa[t], record.substr(0, record.find_first_of("|>")));
    }
    EXPECT_EQ(fromDelta.cells, back.cells);
}

// Numeric characters through DELTA come back as they were, their values as written; through
// SDD each single range with its extremes (SDD knows no integer kind: they come back real).
TEST(KeyExports, NumericCharactersComeBack) {
    CodeKey key = kImportedShape;
    keyformat::NumericData numeric;
    numeric.characters = {{"Leaf length", "mm", keyformat::NumericKind::Real},
                          {"Stamens <many> / few", "", keyformat::NumericKind::Integer}};
    const std::vector<std::vector<std::string>> texts = {{"(1.5-)2-3.25(-6)", "4", ""},
                                                         {"10-20", "-", "3/5-8"}};
    for (std::size_t c = 0; c < texts.size(); ++c) {
        numeric.values.emplace_back();
        for (const std::string& text : texts[c]) {
            numeric.values.back().push_back(
                *keyformat::ParseNumericValue(text, numeric.characters[c].kind).value);
        }
    }
    ExportSource source = key.Source();
    source.key.numeric = &numeric;
    const kivoedit::ExportResult delta = kivoedit::ExportDelta(source);
    const ImportedKey fromDelta = deltatest::Import(
        delta.files.at(0).second, delta.files.at(1).second, delta.files.at(2).second);
    EXPECT_EQ(fromDelta.numeric, numeric);
    EXPECT_EQ(fromDelta.states, key.states);
    EXPECT_EQ(RowsOf(fromDelta), key.rows);

    const kivoedit::ExportResult sdd = kivoedit::ExportSdd(source, "");
    const ImportedKey fromSdd = kivoedit::ImportSddBytes(sdd.files.at(0).second);
    ASSERT_EQ(fromSdd.numeric.characters.size(), 2u);
    EXPECT_EQ(fromSdd.numeric.characters[0], numeric.characters[0]);
    EXPECT_EQ(fromSdd.numeric.values[0], numeric.values[0]);
    std::vector<std::string> stamens;
    for (const keyformat::NumericValue& value : fromSdd.numeric.values[1])
        stamens.push_back(value.Text());
    EXPECT_EQ(stamens, (std::vector<std::string>{"10-20", "", "3-8"}));
    EXPECT_EQ(sdd.report, (std::vector<std::string>{
                              "2 numeric values of several ranges, with a middle value or "
                              "inapplicable are written as SDD's measures hold them"}));
    const kivoedit::ExportResult nexus = kivoedit::ExportNexus(source);
    EXPECT_EQ(nexus.report, (std::vector<std::string>{
                                "2 numeric characters are not part of a standard NEXUS matrix; "
                                "left out"}));
}

TEST(KeyExports, AGeneratedKeyWithNumericCharactersComesBack) {
    // kivo-keygen's random key: its states and cells, and numeric values of every form
    // (extremes, several ranges, unknown, inapplicable) both ways through DELTA; through SDD,
    // whose measures hold one range, every full range, an inapplicable value as unknown.
    keygen::KeySpec spec;
    spec.taxa = 60;
    spec.states = 45;
    spec.numeric = 9;
    spec.seed = 5;
    std::string cells;
    ExportSource source;
    source.key = keygen::MakeKeyContent(spec, cells);
    const keyformat::NumericData numeric = keygen::MakeNumericData(spec);
    source.key.numeric = &numeric;
    source.created = "2026-12-31T09:00:00";
    std::vector<std::string> rows(static_cast<std::size_t>(spec.states));
    for (int s = 0; s < spec.states; ++s)
        for (int t = 0; t < spec.taxa; ++t)
            rows[static_cast<std::size_t>(s)] += source.key.cell(s, t);

    const kivoedit::ExportResult delta = kivoedit::ExportDelta(source);
    const ImportedKey fromDelta = deltatest::Import(
        delta.files.at(0).second, delta.files.at(1).second, delta.files.at(2).second);
    EXPECT_EQ(fromDelta.taxa, source.key.taxa);
    EXPECT_EQ(fromDelta.states, source.key.states);
    EXPECT_EQ(RowsOf(fromDelta), rows);
    EXPECT_EQ(fromDelta.numeric, numeric);

    const ImportedKey fromSdd =
        kivoedit::ImportSddBytes(kivoedit::ExportSdd(source, "").files.at(0).second);
    EXPECT_EQ(fromSdd.states, source.key.states);
    EXPECT_EQ(RowsOf(fromSdd), rows);
    ASSERT_EQ(fromSdd.numeric.characters.size(), numeric.characters.size());
    for (std::size_t c = 0; c < numeric.characters.size(); ++c) {
        // SDD knows no integer characters: every one comes back real.
        const keyformat::NumericCharacter expected{
            numeric.characters[c].name, numeric.characters[c].unit, keyformat::NumericKind::Real};
        EXPECT_EQ(fromSdd.numeric.characters[c], expected) << c;
    }
    int kept = 0;
    for (std::size_t c = 0; c < numeric.characters.size(); ++c) {
        for (std::size_t t = 0; t < numeric.values[c].size(); ++t) {
            const keyformat::NumericValue& was = numeric.values[c][t];
            const keyformat::NumericValue& back = fromSdd.numeric.values[c][t];
            SCOPED_TRACE(numeric.characters[c].name + " taxon " + std::to_string(t) + ": " +
                         was.Text() + " -> " + back.Text());
            ASSERT_EQ(back.IsKnown(), was.IsKnown());
            if (!was.IsKnown()) continue;
            EXPECT_EQ(back.FullLow(), was.FullLow());
            EXPECT_EQ(back.FullHigh(), was.FullHigh());
            kept += back.Text() == was.Text();
        }
    }
    EXPECT_GT(kept, 0) << "a plain value keeps its text";
}

TEST(KeyExports, PicturesOutsideTheDocumentsFolderAreAddressedRelatively) {
    EXPECT_EQ(kivoedit::RelativePath("/a/keys/ABAL.JPG", "/a/keys/"), "ABAL.JPG");
    EXPECT_EQ(kivoedit::RelativePath("/a/keys/ABAL.JPG", "/a/out/sdd/"), "../../keys/ABAL.JPG");
    EXPECT_EQ(kivoedit::RelativePath("/a/keys/p/X.JPG", "/a/"), "keys/p/X.JPG");
}

}  // namespace
