#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "keyformat/FileError.h"
#include "kivoedit/exchange/Spreadsheet.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/KeyDocumentFiles.h"
#include "kivoedit/model/KeySession.h"
#include "tests/support/TestKeys.h"

namespace {

using kivoedit::ImportedKey;
using kivoedit::ReadSpreadsheet;
using kivoedit::SpreadsheetError;

// All cells of a key, taxon by taxon, each taxon's cells in state order, "|" between taxa.
std::string Matrix(const ImportedKey& key) {
    std::string out;
    for (int t = 0; t < static_cast<int>(key.taxa.size()); ++t) {
        if (t > 0) out += '|';
        for (int s = 0; s < static_cast<int>(key.states.size()); ++s) out += key.Cell(s, t);
    }
    return out;
}

// The bytes of a literal that holds NULs.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}

struct TableCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> states;
    std::vector<std::string> taxa;
    std::string matrix;
};

class SpreadsheetReadTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(SpreadsheetReadTest, TableGivesKey) {
    const TableCase& c = GetParam();
    const ImportedKey key = ReadSpreadsheet(c.bytes);
    EXPECT_EQ(key.states, c.states);
    EXPECT_EQ(key.taxa, c.taxa);
    EXPECT_EQ(Matrix(key), c.matrix);
}

const std::vector<std::string> kAB = {"leaf: ovate", "leaf: linear"};
const std::vector<std::string> kPoaCarex = {"Poa", "Carex"};

const TableCase kTableCases[] = {
    {"Comma", "Taxon,leaf: ovate,leaf: linear\nPoa,+,-\nCarex,*,?\n", kAB, kPoaCarex, "+-|*?"},
    {"Semicolon", "Taxon;leaf: ovate;leaf: linear\r\nPoa;+;-\r\nCarex;*;?\r\n", kAB, kPoaCarex,
     "+-|*?"},
    {"Tab", "Taxon\tleaf: ovate\tleaf: linear\nPoa\t+\t-\nCarex\t*\t?", kAB, kPoaCarex, "+-|*?"},
    {"SemicolonWithCommasInTexts",
     "Taxon;leaf, ovate;leaf, linear\nPoa, L.;+;-\n",
     {"leaf, ovate", "leaf, linear"},
     {"Poa, L."},
     "+-"},
    {"QuotedSeparatorsQuotesAndLineBreak",
     "Taxon,\"leaf, ovate\",\"say \"\"linear\"\"\"\n\"Poa\nannua\",+,-\n",
     {"leaf, ovate", "say \"linear\""},
     {"Poa\nannua"},
     "+-"},
    {"CommasInsideQuotesDoNotChooseTheSeparator",
     "Taxon;\"a,b,c\";\"d,e\"\nPoa;+;-\n",
     {"a,b,c", "d,e"},
     {"Poa"},
     "+-"},
    {"OtherSpellings",
     "T,a,b,c,d,e,f\nPoa,1,0,yes,No,x,\nCarex, Y ,n,X,?,*,+\n",
     {"a", "b", "c", "d", "e", "f"},
     kPoaCarex,
     "+-+-+?|+-+?*+"},
    {"MissingTrailingCellsAreUnknown", "T,a,b,c\nPoa,+\n", {"a", "b", "c"}, {"Poa"}, "+??"},
    {"EmptyRowsSkipped", "T,a\n\nPoa,+\n,\n\nCarex,-\n", {"a"}, kPoaCarex, "+|-"},
    {"TrailingEmptyHeaderFieldsIgnored", "T,a,b,,\nPoa,+,-,,\n", {"a", "b"}, {"Poa"}, "+-"},
    {"BlanksAroundTextsRemoved", "T, a ,\" b\"\n  Poa  ,+,-\n", {"a", "b"}, {"Poa"}, "+-"},
    {"Utf8WithBom",
     "\xEF\xBB\xBFT,p\xC3\xA9tale \xE2\x80\x93 ovate\nPo\xC3\xA4,+\n",
     {"p\xE9tale \x96 ovate"},
     {"Po\xE4"},
     "+"},
    {"Utf8WithoutBom", "T,p\xC3\xA9tale\nPoa,+\n", {"p\xE9tale"}, {"Poa"}, "+"},
    {"Windows1252",
     "T,p\xE9tale \x96 ovate\nPo\xE4,+\n",
     {"p\xE9tale \x96 ovate"},
     {"Po\xE4"},
     "+"},
    {"Utf16LittleEndianWithBom",
     Bytes("\xFF\xFET\0,\0a\0\n\0P\0o\0\xE4\0,\0+\0\n\0"),
     {"a"},
     {"Po\xE4"},
     "+"},
    {"Utf16BigEndianWithBom", Bytes("\xFE\xFF\0T\0,\0a\0\n\0P\0o\0,\0+"), {"a"}, {"Po"}, "+"},
    {"ApostropheBeforeAFormulaStartRemoved",
     "T,'=x,'-y,'pod\n'@Poa,+,-,+\n",
     {"=x", "-y", "'pod"},
     {"@Poa"},
     "+-+"},
};

INSTANTIATE_TEST_SUITE_P(Spreadsheet, SpreadsheetReadTest, ::testing::ValuesIn(kTableCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::string bytes;
    int row, column;
    std::string what;
};

class SpreadsheetBadFieldTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(SpreadsheetBadFieldTest, FieldIsReportedByRowAndColumn) {
    const BadCase& c = GetParam();
    try {
        ReadSpreadsheet(c.bytes);
        FAIL() << "no error";
    } catch (const SpreadsheetError& error) {
        EXPECT_EQ(error.row(), c.row);
        EXPECT_EQ(error.column(), c.column);
        EXPECT_NE(std::string(error.what()).find(c.what), std::string::npos) << error.what();
    }
}

const BadCase kBadCases[] = {
    {"NotACell", "T,a,b\nPoa,+,-\nCarex,+,maybe\n", 3, 3, "\"maybe\" is not a cell"},
    {"UnclosedQuote", "T,a\nPoa,\"+\n", 2, 2, "a quote that is never closed"},
    {"TextAfterClosingQuote", "T,a\n\"Poa\" annua,+\n", 2, 1, "text after the closing quote"},
    {"NoTaxonName", "T,a\nPoa,+\n,-\n", 3, 1, "no taxon name"},
    {"EmptyStateText", "T,a,,b\nPoa,+,-,+\n", 1, 3, "no state text"},
    {"FieldBeyondLastState", "T,a\nPoa,+,-\n", 2, 3, "a field beyond the last state"},
    {"EmptyFile", "", 1, 2, "no state texts"},
    {"OnlyCorner", "Taxon\nPoa\n", 1, 2, "no state texts"},
    {"NoWindows1252Form", "T,\xE4\xB8\xAD\nPoa,+\n", 1, 2, "no Windows-1252 form"},
    {"RowNumbersCountRecordsNotLines", "T,a\n\"Poa\nannua\",+\nCarex,7\n", 3, 2,
     "\"7\" is not a cell"},
    {"NulInAStateText", Bytes("T,r\0ed\nPoa,+\n"), 1, 2, "a NUL byte"},
    {"NulInATaxonName", Bytes("T,a\nAl\0pha,+\n"), 2, 1, "a NUL byte"},
    {"RowOfNuls", Bytes("T,a\n\0\0\0\n"), 2, 1, "a NUL byte"},
    {"NulInACell", Bytes("T,a\nPoa,+\0\n"), 2, 2, "a NUL byte"},
    {"Utf16WithoutBom", Bytes("T\0,\0a\0\n\0P\0o\0,\0+\0\n\0"), 1, 1,
     "UTF-16 without its byte order mark"},
    {"Utf16LoneSurrogate", Bytes("\xFF\xFET\0,\0\x00\xD8\n\0P\0,\0+\0"), 1, 2,
     "no Windows-1252 form"},
    {"HeaderOnly", "T,a,b\n", 2, 1, "no taxa"},
    {"HeaderAndBlankRowsOnly", "T,a,b\n,,\n\n", 4, 1, "no taxa"},
};

INSTANTIATE_TEST_SUITE_P(Spreadsheet, SpreadsheetBadFieldTest, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Spreadsheet, TaxaOverTheEditorsLimitAreRefused) {
    std::string table = "T,a\n";
    for (int t = 1; t <= 10001; ++t) table += "Taxon " + std::to_string(t) + ",+\n";
    try {
        ReadSpreadsheet(table);
        FAIL() << "no error";
    } catch (const SpreadsheetError& error) {
        EXPECT_EQ(error.row(), 10002);
        EXPECT_NE(std::string(error.what()).find("more than 10000 taxa"), std::string::npos);
    }
}

TEST(Spreadsheet, StatesOverTheEditorsLimitAreRefused) {
    std::string table = "T";
    for (int s = 1; s <= 10001; ++s) table += ",s" + std::to_string(s);
    EXPECT_THROW(ReadSpreadsheet(table + "\nPoa,+\n"), SpreadsheetError);
    EXPECT_EQ(ReadSpreadsheet(table.substr(0, table.rfind(',')) + "\nPoa,+\n").states.size(),
              10000u);
}

// A row of a million separators (a spreadsheet's empty columns) is read without holding a field
// for each; a text far past the last state is still found, at its column.
TEST(Spreadsheet, AMillionEmptyFieldsAreDroppedAndATextBeyondThemFound) {
    const std::string empties(1000000, ',');
    const ImportedKey key = ReadSpreadsheet("T,a" + empties + "\nPoa,+" + empties + "\n");
    EXPECT_EQ(key.states, std::vector<std::string>{"a"});
    EXPECT_EQ(Matrix(key), "+");
    try {
        ReadSpreadsheet("T,a\nPoa,+" + empties + "x\n");
        FAIL() << "no error";
    } catch (const SpreadsheetError& error) {
        EXPECT_EQ(error.row(), 2);
        EXPECT_EQ(error.column(), 1000002);
        EXPECT_NE(std::string(error.what()).find("a field beyond the last state"),
                  std::string::npos);
    }
}

TEST(Spreadsheet, CutsAndShortRowsAreReported) {
    const std::string longName =
        "Abies concolor var. lowiana (Gordon & Glend.) Lemmon, the Sierra white fir of the "
        "high Sierra";
    const std::string longState(90, 'x');
    const ImportedKey key =
        ReadSpreadsheet("T,a," + longState + ",c\n\"" + longName + "\",+,-,+\nPoa,+\nCarex,-,-\n");
    EXPECT_EQ(key.taxa[0],
              "Abies concolor var. lowiana (Gordon & Glend.) Lemmon, the Sierra white fir of\x85");
    EXPECT_EQ(key.states[1], std::string(79, 'x') + "\x85");
    EXPECT_EQ(Matrix(key), "+-+|+??|--?");
    EXPECT_EQ(key.report,
              (std::vector<std::string>{
                  "row 1, column 3: the state text of 90 characters is shortened to 80: \"" +
                      key.states[1] + "\"",
                  "row 2, column 1: the taxon name of 93 characters is shortened to 80: \"" +
                      key.taxa[0] + "\"",
                  "row 3, column 3: the row ends here; its last 2 cells are set to unknown (?)",
                  "row 4, column 4: the row ends here; its last cell is set to unknown (?)"}));
}

TEST(Spreadsheet, ShortenedTextsEndAtAWordWithAnEllipsis) {
    struct Case {
        std::string text;
        std::size_t most;
        std::string shortened;
    };
    const Case cases[] = {
        {"inflorescence: spike", 80, "inflorescence: spike"},
        {"inflorescence: spike", 12, "inflorescen\x85"},  // no blank in the second half
        {"inflorescence of the upper stem", 20, "inflorescence of\x85"},
        {"leaf, ovate, large", 13, "leaf, ovate\x85"},  // the comma before the cut goes
        {std::string(81, 'a'), 80, std::string(79, 'a') + "\x85"},
    };
    for (const Case& c : cases) EXPECT_EQ(kivoedit::ShortenedText(c.text, c.most), c.shortened);
}

ImportedKey AwkwardKey() {
    ImportedKey key;
    key.states = {"leaf: ovate, large", "say \"linear\"", " leading blank", "p\xE9tale \x96 x;y",
                  "tab\there"};
    key.taxa = {"Poa annua/meadow grass|poa.jpg>notes",
                "=SUM(A1)",
                "Carex\xE4",
                "+SUM(1)",
                "@x",
                "-x",
                "'=HYPERLINK(\"x\")",
                "'plain"};
    key.states.push_back("=cmd|' /C calc'!A0");
    key.states.push_back("\tindented");
    key.cells =
        "+-*+-*+-"
        "?-+?-+?-"
        "*?-*?-*?"
        "--+--+--"
        "+*?+*?+*"
        "++++----"
        "-?-?-?-?";
    return key;
}

TEST(Spreadsheet, ExportIsUtf8CommaSeparatedWithCrLf) {
    ImportedKey key;
    key.states = {"leaf, ovate", "p\xE9tale"};
    key.taxa = {"Poa", "Carex"};
    key.cells =
        "+ "
        "-*";
    EXPECT_EQ(kivoedit::WriteSpreadsheet(key.Document()),
              "\xEF\xBB\xBFTaxon,\"leaf, ovate\",p\xC3\xA9tale\r\nPoa,+,-\r\nCarex,,*\r\n");
}

// Keys are shared data: a text that a spreadsheet program would run as a formula is written
// behind an apostrophe, which shows it as text.
TEST(Spreadsheet, ExportWritesFormulaLikeTextsBehindAnApostrophe) {
    ImportedKey key;
    key.states = {"=cmd|' /C calc'!A0", "+SUM(1)", "\tx", "a-b", "'=x"};
    key.taxa = {"@x", "-Poa", "=HYPERLINK(\"http://x\")", "Poa", "'quoted", "\rx"};
    key.cells.assign(30, '+');
    const std::string table = kivoedit::WriteSpreadsheet(key.Document());
    EXPECT_EQ(table,
              "\xEF\xBB\xBFTaxon,'=cmd|' /C calc'!A0,'+SUM(1),\"'\tx\",a-b,''=x\r\n"
              "'@x,+,+,+,+,+\r\n"
              "'-Poa,+,+,+,+,+\r\n"
              "\"'=HYPERLINK(\"\"http://x\"\")\",+,+,+,+,+\r\n"
              "Poa,+,+,+,+,+\r\n"
              "'quoted,+,+,+,+,+\r\n"
              "\"'\rx\",+,+,+,+,+\r\n");
    const ImportedKey back = ReadSpreadsheet(table);
    EXPECT_EQ(back.states, key.states);
    EXPECT_EQ(back.taxa, key.taxa);
}

TEST(Spreadsheet, ImportOfAnExportGivesTheSameKey) {
    const ImportedKey key = AwkwardKey();
    const ImportedKey back = ReadSpreadsheet(kivoedit::WriteSpreadsheet(key.Document()));
    std::vector<std::string> states = key.states;
    states[2] =
        "leading blank";  // blanks around a text are not kept, as the editor's reading drops them
    EXPECT_EQ(back.states, states);
    EXPECT_EQ(back.taxa, key.taxa);
    EXPECT_EQ(back.cells, key.cells);
}

TEST(Spreadsheet, ImportedKeyOpensAsANewUnsavedDocument) {
    const ImportedKey key = AwkwardKey();
    kivoedit::KeyDocument document;
    key.LoadInto(document);
    EXPECT_TRUE(document.Modified());
    EXPECT_FALSE(document.CanUndo());
    ASSERT_EQ(document.TaxonCount(), 8);
    ASSERT_EQ(document.StateCount(), 7);
    EXPECT_EQ(document.TaxonText(1), "=SUM(A1)");
    EXPECT_EQ(document.StateText(3), key.states[3]);
    for (int s = 0; s < 7; ++s) {
        for (int t = 0; t < 8; ++t)
            EXPECT_EQ(document.CellCode(s, t), key.Cell(s, t)) << s << "," << t;
    }
    // What the editor would save is the imported table again.
    EXPECT_EQ(kivoedit::WriteSpreadsheet(kivoedit::SaveDataOf(document)),
              kivoedit::WriteSpreadsheet(key.Document()));
}

// The editor saves an imported key as a new key: saved over another key's files, it takes none
// of that key's index.
TEST(Spreadsheet, ImportedKeySavedOverAKeyRemovesThatKeysIndex) {
    testkeys::TempDir dir;
    testkeys::WriteTinyKey(dir, "oak", {{"Poa", "Carex"}, {"a", "b"}, {"+-", "-+"}});
    testkeys::WriteFile(dir.file("oak.ind"), "1,Leaf,1-2\r\n");
    kivoedit::KeySession session;
    session.NewFilledBy([](kivoedit::KeyDocument& document) { AwkwardKey().LoadInto(document); });
    session.SaveAs(dir.file("oak.des"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("oak.ind")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("oak.des")));
}

TEST(Spreadsheet, FilesRoundTripAndErrorsNameTheFile) {
    testkeys::TempDir dir;
    const ImportedKey key = AwkwardKey();
    kivoedit::WriteSpreadsheetFile(dir.file("flora.csv"), key.Document());
    const ImportedKey back = kivoedit::ReadSpreadsheetFile(dir.file("flora.csv"));
    EXPECT_EQ(back.taxa, key.taxa);
    EXPECT_EQ(back.cells, key.cells);
    EXPECT_EQ(back.titleLines,
              (std::vector<std::string>{"Imported from the spreadsheet flora.csv."}));

    testkeys::WriteFile(dir.file("bad.tsv"), "T\ta\nPoa\t+\nCarex\tq\n");
    try {
        kivoedit::ReadSpreadsheetFile(dir.file("bad.tsv"));
        FAIL() << "no error";
    } catch (const keyformat::FileError& error) {
        EXPECT_EQ(error.fileName(), dir.file("bad.tsv"));
        EXPECT_EQ(error.description(), "row 3, column 2: \"q\" is not a cell (+ - * ?)");
    }
    EXPECT_THROW(kivoedit::ReadSpreadsheetFile(dir.file("missing.csv")), keyformat::FileError);
}

}  // namespace

namespace {

// Numeric characters are columns of their own, after the states, each header ending in its
// kind and unit in brackets ("Leaf length [real, mm]"); their cells in the numeric notation.
TEST(Spreadsheet, NumericColumnsComeBack) {
    keyformat::NumericData numeric;
    numeric.characters = {{"Leaf length", "mm", keyformat::NumericKind::Real},
                          {"Stamens, many", "", keyformat::NumericKind::Integer}};
    const std::vector<std::vector<std::string>> texts = {{"(1.5-)2-3.25(-6)", ""}, {"-", "3/5-8"}};
    for (std::size_t c = 0; c < texts.size(); ++c) {
        numeric.values.emplace_back();
        for (const std::string& text : texts[c]) {
            numeric.values.back().push_back(
                *keyformat::ParseNumericValue(text, numeric.characters[c].kind).value);
        }
    }
    keyformat::KeyContent key;
    key.taxa = {"Poa", "Carex"};
    key.states = {"Awns [real]x"};
    const std::vector<std::string> rows = {"+-"};  // the cells read them by reference
    key.cell = keyformat::CellsFromRows(rows);
    key.numeric = &numeric;
    const std::string table = kivoedit::WriteSpreadsheet(key);
    EXPECT_EQ(
        table,
        "\xEF\xBB\xBFTaxon,Awns [real]x,\"Leaf length [real, mm]\",\"Stamens, many [integer]\"\r\n"
        "Poa,+,(1.5-)2-3.25(-6),'-\r\nCarex,-,,3/5-8\r\n");
    const ImportedKey back = ReadSpreadsheet(table);
    EXPECT_EQ(back.states, key.states);
    EXPECT_EQ(back.taxa, key.taxa);
    EXPECT_EQ(back.numeric, numeric);
}

TEST(Spreadsheet, NumericCellThatCannotBeReadIsRefusedWithItsPlace) {
    try {
        ReadSpreadsheet("Taxon,Awns,Stamens [integer]\nPoa,+,2.5\n");
        FAIL() << "read";
    } catch (const SpreadsheetError& error) {
        EXPECT_EQ(error.row(), 2);
        EXPECT_EQ(error.column(), 3);
        EXPECT_NE(std::string(error.what()).find("\"2.5\""), std::string::npos) << error.what();
    }
}

}  // namespace
