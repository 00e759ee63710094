#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyformat/FileError.h"
#include "keyformat/IndexFile.h"
#include "kivoedit/exchange/DeltaImport.h"
#include "kivoedit/exchange/DeltaText.h"
#include "kivoedit/exchange/ImportReport.h"
#include "tests/kivoedit/exchange/DeltaTestSupport.h"
#include "tests/support/TestKeys.h"

namespace {

using deltatest::Cells;
using deltatest::Import;
using deltatest::Reported;
using deltatest::ReportText;

const std::string kFourStates =
    "*CHARACTER LIST\n#1. colour/ 1. white/ 2. yellow/ 3. blue/ 4. red/\n";

struct ValueCase {
    const char* name;
    std::string attribute;  // what follows the item's name
    std::string cells;      // of states 1 to 4
    std::string reported;   // a report line must contain this ("" : no report at all)
};

class AttributeValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(AttributeValueTest, ValueGivesCells) {
    const ValueCase& c = GetParam();
    const auto key = Import("*NUMBER OF CHARACTERS 1\n*NUMBERS OF STATES 1,4\n", kFourStates,
                            "*ITEM DESCRIPTIONS\n# Poa/ " + c.attribute + "\n");
    ASSERT_EQ(key.states.size(), 4u);
    ASSERT_EQ(key.taxa.size(), 1u);
    EXPECT_EQ(Cells(key, 0, 0, 4), c.cells) << c.attribute;
    if (c.reported.empty())
        EXPECT_TRUE(key.report.empty()) << ReportText(key);
    else
        EXPECT_TRUE(Reported(key, c.reported)) << ReportText(key);
}

const ValueCase kValueCases[] = {
    {"OneState", "1,2", "-+--", ""},
    {"OrValues", "1,2/3", "-**-", ""},
    {"AndValues", "1,1&4", "*--*", ""},
    {"Range", "1,2-4", "-***", ""},
    {"RangeAndOr", "1,1-2/4", "**-*", ""},
    {"Variable", "1,V", "****", ""},
    {"Unknown", "1,U", "????", ""},
    {"Inapplicable", "1,-", "????", ""},
    {"NotRecorded", "", "????", ""},
    {"CommentOnly", "1<not seen>", "????", ""},
    {"CommentBeforeComma", "1<in fresh flowers>,3", "--+-", ""},
    {"CommentsOnValues", "1,1<rarely>/2<usually>", "**--", ""},
    {"NestedComment", "1,3<pale <sometimes> blue>", "--+-", ""},
    {"CommentWithBlanksAndSlash", "1,4<or / sometimes 1>", "---+", ""},
    {"SameStateTwice", "1,2/2", "-+--", ""},
    {"StateOrUnknown", "1,1/U", "*???", ""},
    {"MissingState", "1,5", "????", "character 1, item 1: state 5 does not exist"},
    {"MissingStateBesideOne", "1,1/7", "+---", "state 7 does not exist"},
    {"RangePastLastState", "1,3-6", "--**", "state 5 does not exist"},
    {"Unreadable", "1,x", "????", "the value \"x\" cannot be read"},
    {"BackwardRange", "1,3-1", "????", "the value \"3-1\" cannot be read"},
    {"NoSuchCharacter", "2,1", "????", "character 2, item 1: the character does not exist"},
    {"NotANumber", "a,1", "????", "item 1: \"a,1\" cannot be read"},
};

INSTANTIATE_TEST_SUITE_P(Delta, AttributeValueTest, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Character 1 (leaves: absent, present) controls character 2 (shape, 3 states), which
// controls character 3 (margin: 2 states); 2 has the implicit value 3, 3 the implicit value 1.
const std::string kDependentSpecs =
    "*NUMBER OF CHARACTERS 3\n*NUMBERS OF STATES 2,3\n*IMPLICIT VALUES 2,3 3,1:2\n"
    "*DEPENDENT CHARACTERS 1,1:2 2,1/2:3\n";
const std::string kDependentChars =
    "*CHARACTER LIST\n#1. leaves/ 1. absent/ 2. present/\n"
    "#2. shape/ 1. linear/ 2. ovate/ 3. round/\n#3. margin/ 1. entire/ 2. toothed/\n";

struct DependentCase {
    const char* name;
    std::string attributes;
    std::string cells;  // states of characters 1, 2 and 3 (2 + 3 + 2)
};

class DependentCharacterTest : public ::testing::TestWithParam<DependentCase> {};

TEST_P(DependentCharacterTest, ControllingValuesGiveCells) {
    const DependentCase& c = GetParam();
    const auto key = Import(kDependentSpecs, kDependentChars,
                            "*ITEM DESCRIPTIONS\n# Poa/ " + c.attributes + "\n");
    ASSERT_EQ(key.states.size(), 7u);
    EXPECT_EQ(Cells(key, 0, 0, 7), c.cells) << c.attributes << "\n" << ReportText(key);
}

const DependentCase kDependentCases[] = {
    {"NothingRecordedTakesImplicitValues", "",
     "??"
     "--++-"},
    {"ControllingStateMakesDependentInapplicable", "1,1", "+-?????"},
    {"InapplicableWinsOverImplicitValue", "1,1 3<margin not seen>", "+-?????"},
    {"OtherStateKeepsDependentApplicable", "1,2 2,2", "-+-+-??"},
    {"ApplicableDependentTakesImplicitValue", "1,2", "-+--++-"},
    {"VariableControllingKeepsDependent", "1,1/2 2,1",
     "**"
     "+--"
     "??"},
    {"UnknownControllingKeepsDependent", "1,U 2,3 3,2",
     "??"
     "--+-+"},
    {"ChainOfDependencies", "1,1 3,2", "+-?????"},
    {"SecondRuleWithTwoStates", "1,2 2,1/2", "-+**-??"},
    {"ExplicitlyInapplicableControlsToo", "1,2 2,- 3,1", "-+?????"},
    {"CommentOnlyTakesImplicitValue", "1,2 2<not seen>", "-+--++-"},
};

INSTANTIATE_TEST_SUITE_P(Delta, DependentCharacterTest, ::testing::ValuesIn(kDependentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeltaImport, RecordedInapplicableCharacterIsReported) {
    const auto key =
        Import(kDependentSpecs, kDependentChars, "*ITEM DESCRIPTIONS\n# Poa/ 1,1 2,2\n");
    EXPECT_EQ(Cells(key, 0, 0, 7), "+-?????");
    EXPECT_TRUE(
        Reported(key, "character 2, item 1: recorded although character 1 makes it inapplicable"))
        << ReportText(key);
}

// Integer and real characters come in as numeric characters, their values as written (comments
// dropped); a value that cannot be read is named and left unknown. Character 1 makes 2 and 3
// inapplicable when it is "absent".
const std::string kNumericSpecs =
    "*NUMBER OF CHARACTERS 4\n*CHARACTER TYPES 2,IN 3,RN 4,TE\n*DEPENDENT CHARACTERS 1,2:2-3\n";
const std::string kNumericChars =
    "*CHARACTER LIST\n#1. leaves/ 1. present/ 2. absent/\n#2. stamens <number>/\n"
    "#3. leaf length/ mm/\n#4. notes/\n";

struct NumericCase {
    const char* name;
    std::string attributes;
    std::string stamens, length;  // the value texts
    std::string reported;         // "" for nothing
};

class NumericValueTest : public ::testing::TestWithParam<NumericCase> {};

TEST_P(NumericValueTest, ValueAsWritten) {
    const NumericCase& c = GetParam();
    const auto key =
        Import(kNumericSpecs, kNumericChars, "*ITEM DESCRIPTIONS\n# Poa/ " + c.attributes + "\n");
    ASSERT_EQ(key.numeric.characters.size(), 2u);
    EXPECT_EQ(key.numeric.values[0][0].Text(), c.stamens);
    EXPECT_EQ(key.numeric.values[1][0].Text(), c.length);
    if (c.reported.empty()) {
        EXPECT_TRUE(key.report.empty()) << ReportText(key);
    } else {
        EXPECT_TRUE(Reported(key, c.reported)) << ReportText(key);
    }
}

const NumericCase kNumericCases[] = {
    {"Ranges", "2,5-10 3,(1.5-)2-3.25(-6)", "5-10", "(1.5-)2-3.25(-6)", ""},
    {"SeveralRangesAndComments", "2,4/6<rarely> 3,2.5<dry>", "4/6", "2.5", ""},
    {"UnknownAndNotRecorded", "2,U", "", "", ""},
    {"Inapplicable", "2,- 3,-", "-", "-", ""},
    {"MadeInapplicable", "1,2 2,5", "-", "-", ""},
    {"FractionInAnInteger", "2,2.5 3,4", "", "4",
     "character 2 \"stamens\", item 1: the value \"2.5\" cannot be read"},
    {"LowAboveHigh", "3,8-2", "", "",
     "character 3 \"leaf length\", item 1: the value \"8-2\" cannot be read"},
    {"NotANumber", "3,long", "", "", "the value \"long\" cannot be read"},
};

INSTANTIATE_TEST_SUITE_P(Delta, NumericValueTest, ::testing::ValuesIn(kNumericCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeltaImport, NumericCharactersAndTextNotes) {
    const std::string longName(75, 'x');
    const auto key = Import(kNumericSpecs, kNumericChars,
                            "*ITEM DESCRIPTIONS\n# Poa/ 2,3 4<In damp <shady> meadows.>\n"
                            "# Carex/ 4,<Wet.>\n# " +
                                longName + "/ 4<Dry.>\n# Juncus/ 1,2 4<Gone.>\n");
    ASSERT_EQ(key.numeric.characters.size(), 2u);
    EXPECT_EQ(key.numeric.characters[0].name, "stamens");
    EXPECT_EQ(key.numeric.characters[0].unit, "");
    EXPECT_EQ(key.numeric.characters[0].kind, keyformat::NumericKind::Integer);
    EXPECT_EQ(key.numeric.characters[1].name, "leaf length");
    EXPECT_EQ(key.numeric.characters[1].unit, "mm");
    EXPECT_EQ(key.numeric.characters[1].kind, keyformat::NumericKind::Real);
    EXPECT_EQ(key.numeric.values[0].size(), 4u);
    EXPECT_EQ(key.states, std::vector<std::string>{"leaves"});
    EXPECT_EQ(key.taxa, (std::vector<std::string>{"Poa>N0001.TXT", "Carex>N0002.TXT", longName,
                                                  "Juncus>N0004.TXT"}));
    ASSERT_EQ(key.companions.size(), 3u);
    EXPECT_EQ(key.companions[0].name, "N0001.TXT");
    // A comment inside the text's comment keeps its words, as a comment alone does.
    EXPECT_EQ(key.companions[0].bytes, "notes: In damp shady meadows.\r\n");
    EXPECT_EQ(key.companions[1].bytes, "notes: Wet.\r\n");
    EXPECT_TRUE(Reported(key, "item 3: its name leaves no room in its record for its notes file"))
        << ReportText(key);
}

// A character of the two states "present" and "absent" (in that order) is one state named by
// its feature; it controls its dependents as its two states do.
TEST(DeltaImport, PresentAbsentCharacterIsOneState) {
    const auto key =
        Import("*NUMBER OF CHARACTERS 3\n*DEPENDENT CHARACTERS 1,2:2\n",
               "*CHARACTER LIST\n#1. spines <on the stem>/ 1. present/ 2. absent/\n"
               "#2. spine colour/ 1. red/ 2. white/\n#3. hairs/ 1. absent/ 2. present/\n",
               "*ITEM DESCRIPTIONS\n# A/ 1,1 2,1\n# B/ 1,2\n# C/ 1,1/2\n# D/ 1,V\n# E/ 1,1/U\n"
               "# F/ 3,2\n");
    EXPECT_EQ(key.states,
              (std::vector<std::string>{"spines", "spine colour: red", "spine colour: white",
                                        "hairs: absent", "hairs: present"}));
    const char* const cells[] = {"++-??", "-????", "*????", "*????", "?????", "?\?\?-+"};
    for (int t = 0; t < 6; ++t) EXPECT_EQ(Cells(key, t, 0, 5), cells[t]) << "taxon " << t + 1;
    ASSERT_TRUE(key.index);
    EXPECT_NE(key.index->Bytes().find("spines\r\n1 1\r\n"), std::string::npos);
    EXPECT_TRUE(key.report.empty()) << ReportText(key);
}

TEST(DeltaImport, CyclicDependenciesEndWithoutHanging) {
    const auto key = Import("*NUMBER OF CHARACTERS 2\n*DEPENDENT CHARACTERS 1,1:2 2,1:1\n",
                            "*CHARACTER LIST\n#1. a/ 1. x/ 2. y/\n#2. b/ 1. x/ 2. y/\n",
                            "*ITEM DESCRIPTIONS\n# Poa/ 1,1 2,1\n");
    ASSERT_EQ(key.states.size(), 4u);
    // Each is made inapplicable by the other; neither may stay "+".
    EXPECT_EQ(Cells(key, 0, 0, 4).find('+'), std::string::npos) << Cells(key, 0, 0, 4);
}

TEST(DeltaImport, StatesInCharacterOrderNumbersAndTextsApart) {
    const auto key = Import(
        "*NUMBER OF CHARACTERS 6\n*CHARACTER TYPES 2,IN 3,RN 4,TE 6,OM\n*NUMBERS OF STATES 5,3 "
        "6,2\n",
        "*CHARACTER LIST\n#1. habit/ 1. herb/ 2. shrub/\n#2. stamens/\n#3. height/ m/\n#4. notes/\n"
        "#5. colour/ 1. red/ 2. blue/ 3. white/\n#6. size/ 1. small/ 2. large/\n",
        "*ITEM DESCRIPTIONS\n# Poa/ 1,1 2,5-10 3,1.5-2.5 4<tall> 5,3 6,2\n# Carex/ 6,1\n");
    const std::vector<std::string> expected = {"habit: herb",  "habit: shrub",  "colour: red",
                                               "colour: blue", "colour: white", "size: small",
                                               "size: large"};
    EXPECT_EQ(key.states, expected);
    EXPECT_EQ(Cells(key, 0, 0, 7), "+---+-+");
    EXPECT_EQ(Cells(key, 1, 0, 7), "?????+-");
    // The integer and real characters are numeric characters, the text character notes.
    ASSERT_EQ(key.numeric.characters.size(), 2u);
    EXPECT_EQ(key.numeric.characters[1].unit, "m");
    EXPECT_EQ(key.numeric.values[0][0].Text(), "5-10");
    EXPECT_EQ(key.numeric.values[1][0].Text(), "1.5-2.5");
    EXPECT_TRUE(key.numeric.values[1][1].IsUnknown());
    EXPECT_EQ(key.taxa, (std::vector<std::string>{"Poa>N0001.TXT", "Carex"}));
    EXPECT_TRUE(key.report.empty()) << ReportText(key);
}

TEST(DeltaImport, ListedStatesDifferingFromDeclaredAreReported) {
    const auto key = Import("*NUMBER OF CHARACTERS 2\n*NUMBERS OF STATES 1,3 2,1\n",
                            "*CHARACTER LIST\n#1. a/ 1. x/ 2. y/\n#2. b/ 1. p/ 2. q/\n",
                            "*ITEM DESCRIPTIONS\n# Poa/ 1,2 2,2\n");
    EXPECT_EQ(key.states, (std::vector<std::string>{"a: x", "a: y", "b: p"}));
    EXPECT_TRUE(Reported(key, "character 1: 2 states listed but 3 declared; the first 2 used"))
        << ReportText(key);
    EXPECT_TRUE(Reported(key, "character 2: 2 states listed but 1 declared; the first 1 used"))
        << ReportText(key);
    EXPECT_TRUE(Reported(key, "character 2, item 1: state 2 does not exist")) << ReportText(key);
    EXPECT_EQ(Cells(key, 0, 0, 3), "-+?");
}

TEST(DeltaImport, UnlistedCharacterIsSkippedAndReported) {
    const auto key = Import("*NUMBER OF CHARACTERS 2\n", "*CHARACTER LIST\n#2. b/ 1. p/ 2. q/\n",
                            "*ITEM DESCRIPTIONS\n# Poa/ 1,1 2,2\n");
    EXPECT_EQ(key.states, (std::vector<std::string>{"b: p", "b: q"}));
    EXPECT_EQ(Cells(key, 0, 0, 2), "-+");
    EXPECT_TRUE(Reported(key, "character 1: not in the character list; skipped"))
        << ReportText(key);
}

TEST(DeltaImport, DirectivesInShortFormAndUnknownOnesIgnored) {
    const auto key = Import(
        "*COMMENT <a *NUMBER OF CHARACTERS 9 in a comment> and text\n"
        "*NUM OF CHA 2\n*DATA BUFFER SIZE 4000\n* NUMB OF STAT 2,3\n*IMPL VAL 1,2\n",
        "*SHOW ~ Chars.\n* CHA LIS\n#1. a/ 1. x/ 2. y/\n#2. b/ 1. p/ 2. q/ 3. r/\n*CHARACTER NOTES "
        "#1. none/\n",
        "*ITEM DESC\n# Poa/ 2,3\n");
    EXPECT_EQ(key.states.size(), 5u) << ReportText(key);
    EXPECT_EQ(Cells(key, 0, 0, 5), "-+--+");
    EXPECT_TRUE(key.report.empty()) << ReportText(key);
}

TEST(DeltaImport, ItemsSplitAtHashOutsideComments) {
    const auto key = Import("*NUMBER OF CHARACTERS 1\n", "*CHARACTER LIST\n#1. a/ 1. x/ 2. y/\n",
                            "*ITEM DESCRIPTIONS\n# Poa <see #2 below>/ 1,1\n#Carex a/b/ 1,2<#3>\n");
    EXPECT_EQ(key.taxa, (std::vector<std::string>{"Poa", "Carex a/b"}));
    EXPECT_EQ(Cells(key, 0, 0, 2), "+-");
    EXPECT_EQ(Cells(key, 1, 0, 2), "-+");
}

struct TextCase {
    const char* name;
    std::string written;
    std::string shown;
};

class DeltaTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DeltaTextTest, CleanTextAsShown) {
    EXPECT_EQ(kivoedit::delta::CleanText(GetParam().written), GetParam().shown);
}

const TextCase kTextCases[] = {
    {"Plain", "leaf shape", "leaf shape"},
    {"CommentDropped", "leaf <of the largest leaves> shape", "leaf shape"},
    {"NestedCommentDropped", "leaf <outer <inner> outer> shape", "leaf shape"},
    {"NoBlankLeftBeforePunctuation", "Poa <annual>, Carex <sedge>.", "Poa, Carex."},
    {"OnlyCommentKeepsWords", "<notes on the <habit>>", "notes on the habit"},
    {"ItalicMarks", "\\i{}Poa annua\\i0{} L.", "Poa annua L."},
    {"BoldMarkWithBlank", "\\b Poa\\b0  annua", "Poa annua"},
    {"EnDash", "ovate\\endash{}lanceolate", "ovate\x96lanceolate"},
    {"EmDashAndQuotes", "a\\emdash{}b \\lquote{}c\\rquote{}",
     "a\x97"
     "b \x91"
     "c\x92"},
    {"HexEscape", "\\'e9t\\'e9", "\xe9t\xe9"},
    {"EscapedBraceAndBackslash", "\\{a\\} \\\\", "{a} \\"},
    {"GroupBracesRemoved", "{\\i Poa} annua", "Poa annua"},
    {"SuperscriptMarks", "cm\\super{}2\\nosupersub{}", "cm2"},
    {"BlanksAndLineBreaksCollapsed", "  leaf\r\n   shape \t", "leaf shape"},
};

INSTANTIATE_TEST_SUITE_P(Delta, DeltaTextTest, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeltaImport, FeatureAndStateTextsCleaned) {
    const auto key =
        Import("*NUMBER OF CHARACTERS 1\n",
               "*CHARACTER LIST\n#1. <plant> \\i{}leaf\\i0{} shape <in outline>/\n"
               "  1. ovate\\endash{}oblong <broadest near the base>/ 2. <not described>/\n",
               "*ITEM DESCRIPTIONS\n# \\i{}Poa annua\\i0{} L. <annual meadow grass>/ 1,1\n");
    EXPECT_EQ(key.states, (std::vector<std::string>{"leaf shape: ovate\x96oblong",
                                                    "leaf shape: not described"}));
    EXPECT_EQ(key.taxa, (std::vector<std::string>{"Poa annua L."}));
}

TEST(DeltaImport, LongFeatureShortenedAlikeForAllStates) {
    const std::string feature(100, 'f');
    const std::string shortState = "small", longState(40, 's');
    const auto key =
        Import("*NUMBER OF CHARACTERS 2\n",
               "*CHARACTER LIST\n#1. " + feature + "/ 1. " + shortState + "/ 2. " + longState +
                   "/\n#2. short/ 1. " + std::string(90, 'x') + "/ 2. y/\n",
               "*ITEM DESCRIPTIONS\n# Poa/ 1,1\n");
    ASSERT_EQ(key.states.size(), 4u);
    // Room for the feature beside the longest state: 80 - 2 - 40 = 38 characters, the last
    // of them the ellipsis.
    EXPECT_EQ(key.states[0], std::string(37, 'f') + "\x85: " + shortState);
    EXPECT_EQ(key.states[1], std::string(37, 'f') + "\x85: " + longState);
    EXPECT_EQ(key.states[1].size(), 80u);
    // A state too long for any feature is shown alone, shortened to 80; so are its neighbours.
    EXPECT_EQ(key.states[2], std::string(79, 'x') + "\x85");
    EXPECT_EQ(key.states[3], "y");
    EXPECT_EQ(key.report, (std::vector<std::string>{
                              "character 1: its state texts are shortened to 80 characters, as \"" +
                                  key.states[0] + "\"",
                              "character 2: its state texts are shortened to 80 characters, as \"" +
                                  key.states[2] + "\""}));
}

TEST(DeltaImport, TitlePageIsShowTextAndConversionLine) {
    const auto key = Import("*SHOW ~ Grasses of the <test> region\n*NUMBER OF CHARACTERS 1\n",
                            "*SHOW ~ Grasses: characters\n*CHARACTER LIST\n#1. a/ 1. x/ 2. y/\n",
                            "*ITEM DESCRIPTIONS\n# Poa/ 1,1\n");
    EXPECT_EQ(key.titleLines,
              (std::vector<std::string>{"Grasses of the region", "Converted from DELTA."}));
}

TEST(DeltaImport, ItemsOverTheEditorsLimitAreSkippedAndReported) {
    std::string items = "*ITEM DESCRIPTIONS\n";
    for (int i = 1; i <= 10003; ++i) items += "# Taxon " + std::to_string(i) + "/ 1,1\n";
    const auto key =
        Import("*NUMBER OF CHARACTERS 1\n", "*CHARACTER LIST\n#1. a/ 1. x/ 2. y/\n", items);
    EXPECT_EQ(key.taxa.size(), 10000u);
    EXPECT_EQ(key.taxa.back(), "Taxon 10000");
    EXPECT_EQ(Cells(key, 9999, 0, 2), "+-");
    EXPECT_TRUE(
        Reported(key, "items 10001 to 10003: over the editor's limit of 10000 taxa; skipped"))
        << ReportText(key);
}

TEST(DeltaImport, CharactersOverTheEditorsStateLimitAreSkippedAndReported) {
    // 5001 characters of two states: the 5001st would make 10002 states.
    std::string chars = "*CHARACTER LIST\n";
    for (int c = 1; c <= 5001; ++c)
        chars += "#" + std::to_string(c) + ". c" + std::to_string(c) + "/ 1. x/ 2. y/\n";
    const auto key =
        Import("*NUMBER OF CHARACTERS 5001\n", chars, "*ITEM DESCRIPTIONS\n# Poa/ 5000,2 5001,1\n");
    EXPECT_EQ(key.states.size(), 10000u);
    EXPECT_EQ(key.states.back(), "c5000: y");
    EXPECT_EQ(Cells(key, 0, 9998, 2), "-+");
    EXPECT_TRUE(
        Reported(key, "character 5001 \"c5001\": over the editor's limit of 10000 states; skipped"))
        << ReportText(key);
}

TEST(DeltaImport, MalformedSpecsEntriesReportedAndIgnored) {
    const auto key = Import(
        "*NUMBER OF CHARACTERS 2\n*CHARACTER TYPES 1,XX 2,OM\n*NUMBERS OF STATES 1,three 5,2\n"
        "*IMPLICIT VALUES 2,1\n*DEPENDENT CHARACTERS 1:2\n",
        "*CHARACTER LIST\n#1. a/ 1. x/ 2. y/\n#2. b/ 1. p/ 2. q/\n",
        "*ITEM DESCRIPTIONS\n# Poa/ 1,1\n");
    EXPECT_EQ(Cells(key, 0, 0, 4), "+-+-");
    EXPECT_TRUE(Reported(key, "*CHARACTER TYPES: \"1,XX\" cannot be read")) << ReportText(key);
    EXPECT_TRUE(Reported(key, "*NUMBERS OF STATES: \"1,three\" cannot be read")) << ReportText(key);
    EXPECT_TRUE(Reported(key, "*NUMBERS OF STATES: character 5 does not exist")) << ReportText(key);
    EXPECT_TRUE(Reported(key, "*DEPENDENT CHARACTERS: \"1:2\" cannot be read")) << ReportText(key);
}

// The data sets in tests/data/delta, read from their folders.
std::string DataSet(const std::string& name) {
    return std::string(KIVO_DELTA_DIR) + "/" + name;
}

TEST(DeltaFolder, MeadowDataSetGivesItsKey) {
    const kivoedit::ImportedKey key = kivoedit::ImportDeltaFolder(DataSet("meadow"));
    EXPECT_EQ(key.titleLines,
              (std::vector<std::string>{"Meadow plants of the test flora. Specifications.",
                                        "Converted from DELTA."}));
    EXPECT_EQ(key.taxa, (std::vector<std::string>{"Ranunculus acris>N0001.TXT", "Cuscuta epithymum",
                                                  "Salvia pratensis", "Trifolium sp."}));
    ASSERT_EQ(key.companions.size(), 1u);
    EXPECT_EQ(key.companions[0].bytes, "notes: Common in damp meadows.\r\n");
    ASSERT_EQ(key.numeric.characters.size(), 1u);
    EXPECT_EQ(key.numeric.characters[0].name, "plant height");
    EXPECT_EQ(key.numeric.characters[0].unit, "cm");
    std::vector<std::string> heights;
    for (const keyformat::NumericValue& value : key.numeric.values[0])
        heights.push_back(value.Text());
    EXPECT_EQ(heights, (std::vector<std::string>{"30-100", "10", "", ""}));
    ASSERT_EQ(key.states.size(), 14u);
    EXPECT_EQ(key.states[0], "leaves: absent");
    EXPECT_EQ(key.states[3], "leaf blade: ovate\x96lanceolate");
    EXPECT_EQ(key.states[8], "flower colour: red\x96purple");
    EXPECT_EQ(key.states[13], "fruit size: large");
    // leaves | blade | colour | hairs | fruit
    const char* const expected[] = {
        "-+"
        "--+"
        "-+--"
        "+-"
        "**-",
        "+-"
        "???"
        "*--*"
        "-+"
        "+--",
        "-+"
        "**-"
        "--**"
        "+-"
        "***",
        "-+"
        "???"
        "????"
        "+-"
        "???"};
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(Cells(key, t, 0, 14), expected[t]) << key.taxa[static_cast<std::size_t>(t)];
    }
    EXPECT_TRUE(key.report.empty()) << ReportText(key);
    EXPECT_EQ(key.indexNote,
              "5 buttons, one per multistate character, in 1 group of up to 20 consecutive "
              "characters");
}

TEST(DeltaFolder, FaultsAreReportedWithCharacterAndItem) {
    const kivoedit::ImportedKey key = kivoedit::ImportDeltaFolder(DataSet("faults"));
    EXPECT_EQ(key.taxa.size(), 3u);
    EXPECT_EQ(key.states.size(), 4u);
    EXPECT_EQ(key.report, (std::vector<std::string>{
                              "character 1: 2 states listed but 3 declared; the first 2 used",
                              "character 2, item 1: state 3 does not exist; ignored",
                              "character 9, item 2: the character does not exist; ignored",
                              "character 2, item 3: the value \"x\" cannot be read; ignored"}));
}

TEST(DeltaFolder, FileNamesInAnyCaseAndUtf8Converted) {
    testkeys::TempDir dir;
    testkeys::WriteFile(dir.file("SPECS"), "*NUMBER OF CHARACTERS 1\n");
    testkeys::WriteFile(dir.file("Chars"),
                        "*CHARACTER LIST\n#1. p\xC3\xA9tale/ 1. \xE2\x80\x93/ 2. \xE4\xB8\xAD/\n");
    testkeys::WriteFile(dir.file("items"), "*ITEM DESCRIPTIONS\n# Poa/ 1,1\n");
    const kivoedit::ImportedKey key = kivoedit::ImportDeltaFolder(dir.path());
    EXPECT_EQ(key.states, (std::vector<std::string>{"p\xE9tale: \x96", "p\xE9tale: ?"}));
    EXPECT_TRUE(Reported(key, "Chars: 1 characters have no Windows-1252 form and became \"?\""))
        << ReportText(key);
}

const std::string kSpecs = "*NUMBER OF CHARACTERS 1\n";
const std::string kChars = "*CHARACTER LIST\n#1. a/ 1. x/ 2. y/\n";
const std::string kItems = "*ITEM DESCRIPTIONS\n# Poa/ 1,1\n";

std::string Repeated(const std::string& head, const std::string& pattern, int times) {
    std::string text = head;
    for (int k = 0; k < times; ++k) text += pattern;
    return text;
}

// Hostile data sets that the import reads to the end: what it reports stays a few lines a
// kind, whatever the number of faults, and nothing is dropped unsaid.
struct HostileDeltaCase {
    const char* name;
    std::string specs, chars, items;
    std::size_t taxa, states;
    std::vector<std::string> report;  // exactly
};

class HostileDeltaFolderTest : public ::testing::TestWithParam<HostileDeltaCase> {};

TEST_P(HostileDeltaFolderTest, ReportsEachKindOfFaultAFewTimes) {
    const HostileDeltaCase& c = GetParam();
    testkeys::TempDir dir;
    testkeys::WriteFile(dir.file("specs"), c.specs);
    testkeys::WriteFile(dir.file("chars"), c.chars);
    testkeys::WriteFile(dir.file("items"), c.items);
    const kivoedit::ImportedKey key = kivoedit::ImportDeltaFolder(dir.path());
    EXPECT_EQ(key.taxa.size(), c.taxa);
    EXPECT_EQ(key.states.size(), c.states);
    EXPECT_EQ(key.report, c.report);
}

std::vector<std::string> FirstOf(const std::string& line, int shown, const std::string& more) {
    std::vector<std::string> lines(static_cast<std::size_t>(shown), line);
    lines.push_back(more);
    return lines;
}

// Characters 2 to 20000 are read and, not being listed, each skipped; after the first fifty
// the report counts them.
std::vector<std::string> MillionCharactersReport() {
    std::vector<std::string> lines = {
        "characters 20001 to 1000000: beyond the 20000 characters an import reads; skipped"};
    for (int c = 2; c <= 51; ++c)
        lines.push_back("character " + std::to_string(c) + ": not in the character list; skipped");
    lines.push_back("... and 19,949 more like it");
    return lines;
}

const std::string kTwoStates = "*CHARACTER LIST\n#1. leaf/ 1. ovate/ 2. linear/\n";

const HostileDeltaCase kHostileDeltaCases[] = {
    {"OneCharacterRepeated", kSpecs,
     Repeated(kTwoStates, "#1. leaf/ 1. ovate/ 2. linear/\n", 100000), kItems, 1, 2,
     FirstOf("chars, character 1: listed again; ignored", 50, "... and 99,950 more like it")},
    {"OneHeadingRepeated", kSpecs,
     Repeated(kChars + "*CHARACTER HEADINGS\n", "#1. Leaf/\n", 100000), kItems, 1, 2,
     FirstOf("chars, *CHARACTER HEADINGS: a second heading for character 1; ignored", 50,
             "... and 99,949 more like it")},
    {"ShortItemsPastTheLimit",
     kSpecs,
     kChars,
     Repeated("*ITEM DESCRIPTIONS\n", "# Poa/ 1,1\n", 300000),
     10000,
     2,
     {"items 10001 to 300000: over the editor's limit of 10000 taxa; skipped"}},
    {"AttributesOfCharactersThatDoNotExist", kSpecs, kChars,
     Repeated("*ITEM DESCRIPTIONS\n# Poa/ 1,1", " 7,1", 100000) + "\n", 1, 2,
     FirstOf("character 7, item 1: the character does not exist; ignored", 50,
             "... and 99,950 more like it")},
    {"AMillionCharacters", "*NUMBER OF CHARACTERS 1000000\n", kChars,
     "*ITEM DESCRIPTIONS\n# Poa/ 1,1 999999,1\n", 1, 2, MillionCharactersReport()},
    {"LongItemName",
     kSpecs,
     kChars,
     "*ITEM DESCRIPTIONS\n# Abies concolor var. lowiana (Gordon & Glend.) Lemmon, the Sierra "
     "white fir of the high Sierra/ 1,1\n",
     1,
     2,
     {"item 1: the name of 93 characters is shortened to 80: \"Abies concolor var. lowiana "
      "(Gordon & Glend.) Lemmon, the Sierra white fir of\x85\""}},
    {"BytesWithoutAWindows1252Character",
     kSpecs,
     "*CHARACTER LIST\n#1. a\x81/ 1. x\x9D/ 2. y/\n",
     kItems,
     1,
     2,
     {"chars: 2 characters have no Windows-1252 form and became \"?\""}},
};

INSTANTIATE_TEST_SUITE_P(Delta, HostileDeltaFolderTest, ::testing::ValuesIn(kHostileDeltaCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadFolderCase {
    const char* name;
    std::string specs, chars, items;  // "missing": the file is not written
    std::string failingFile;
    std::string description;  // part of the error's description
};

class BadDeltaFolderTest : public ::testing::TestWithParam<BadFolderCase> {};

TEST_P(BadDeltaFolderTest, ErrorNamesTheFile) {
    const BadFolderCase& c = GetParam();
    testkeys::TempDir dir;
    const std::pair<const char*, const std::string*> files[] = {
        {"specs", &c.specs}, {"chars", &c.chars}, {"items", &c.items}};
    for (const auto& [name, text] : files) {
        if (*text != "missing") testkeys::WriteFile(dir.file(name), *text);
    }
    try {
        kivoedit::ImportDeltaFolder(dir.path());
        FAIL() << "no error";
    } catch (const keyformat::FileError& error) {
        EXPECT_EQ(error.fileName(), dir.file(c.failingFile));
        EXPECT_NE(error.description().find(c.description), std::string::npos)
            << error.description();
    }
}

const BadFolderCase kBadFolderCases[] = {
    {"MissingSpecs", "missing", kChars, kItems, "specs", ""},
    {"MissingItems", kSpecs, kChars, "missing", "items", ""},
    {"EmptySpecs", "", kChars, kItems, "specs", "not a DELTA file: no *NUMBER OF CHARACTERS"},
    {"SpecsWithoutCount", "*NUMBER OF CHARACTERS many\n", kChars, kItems, "specs",
     "no *NUMBER OF CHARACTERS"},
    {"CharsNotDelta", kSpecs, "PK\x03\x04 binary \x01\x02", kItems, "chars",
     "not a DELTA file: no *CHARACTER LIST"},
    {"ItemsNotDelta", kSpecs, kChars, "Name,Leaves\nPoa,+\n", "items",
     "not a DELTA file: no *ITEM DESCRIPTIONS"},
};

INSTANTIATE_TEST_SUITE_P(Delta, BadDeltaFolderTest, ::testing::ValuesIn(kBadFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The index as "caption: button [first-last] button [first-last]" lines, states from 1.
std::vector<std::string> IndexLines(const kivoedit::ImportedKey& key) {
    std::vector<std::string> lines;
    if (!key.index) return lines;
    for (const kivoedit::IndexGroupOfButtons& group : key.index->groups) {
        std::string line = group.caption + ":";
        for (const kivoedit::IndexButton& button : group.buttons) {
            line += " " + button.text;
            for (const keyformat::IndexRange& r : button.ranges)
                line += " [" + std::to_string(r.first + 1) + "-" + std::to_string(r.last + 1) + "]";
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> LinesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

// `count` characters of two states, "character n", and an item naming none of them.
kivoedit::ImportedKey TwoStateCharacters(int count) {
    std::string chars = "*CHARACTER LIST\n";
    for (int c = 1; c <= count; ++c)
        chars += "#" + std::to_string(c) + ". character " + std::to_string(c) + "/ 1. x/ 2. y/\n";
    return Import("*NUMBER OF CHARACTERS " + std::to_string(count) + "\n", chars,
                  "*ITEM DESCRIPTIONS\n# Poa/\n");
}

}  // namespace

TEST(DeltaIndex, ButtonPerMultistateCharacterGroupedByTheDataSetsHeadings) {
    // Two culm characters share their first word, which made one button of them by state names;
    // the heading over the integer character 2 names the group of character 3; comments go.
    const auto key = Import(
        "*NUMBER OF CHARACTERS 5\n*CHARACTER TYPES 2,IN\n*NUMBERS OF STATES 3,3\n"
        "*CHARACTER HEADINGS #1. <Vegetative> Habit/ #2. Culms/ #4. Leaves/\n",
        "*CHARACTER LIST\n#1. life form/ 1. annual/ 2. perennial/\n#2. culm height/ cm/\n"
        "#3. culm nodes <visible>/ 1. hairy/ 2. glabrous/ 3. waxy/\n"
        "#4. leaf | blade/ 1. flat/ 2. rolled/\n#5. culms branched/ 1. no/ 2. yes/\n",
        "*ITEM DESCRIPTIONS\n# Poa/ 1,2 3,1\n");
    ASSERT_TRUE(key.index.has_value()) << ReportText(key);
    EXPECT_EQ(IndexLines(key),
              (std::vector<std::string>{"Habit: life form [1-2]", "Culms: culm nodes [3-5]",
                                        "Leaves: leaf / blade [6-7] culms branched [8-9]"}));
    EXPECT_EQ(key.indexNote,
              "4 buttons, one per multistate character, in 3 groups by the data set's character "
              "headings");
    // The bytes read back as KivoWin reads them.
    const keyformat::IndexDefinition read =
        keyformat::ParseIndex(LinesOf(key.index->Bytes()), static_cast<int>(key.states.size()));
    EXPECT_TRUE(read.problems.empty());
    ASSERT_EQ(read.entries.size(), 4u);
    EXPECT_EQ(read.CaptionOf(read.entries[3]), "Leaves:  culms branched");
}

TEST(DeltaIndex, WithoutHeadingsGroupsOfTwentyAndTheButtonLimitKept) {
    const auto some = TwoStateCharacters(45);
    EXPECT_EQ(IndexLines(some).size(), 3u);
    ASSERT_TRUE(some.index.has_value());
    EXPECT_EQ(some.index->groups[2].caption, "Characters 41-45");
    EXPECT_EQ(some.index->groups[2].buttons.size(), 5u);
    EXPECT_EQ(some.index->groups[0].buttons[1].text, "character 2");

    const auto many = TwoStateCharacters(205);
    ASSERT_TRUE(many.index.has_value());
    EXPECT_EQ(many.index->ButtonCount(), 201);
    EXPECT_TRUE(many.index->LimitProblems().empty());
    EXPECT_TRUE(Reported(many,
                         "index: characters 202 to 205: over the index file's limit of 201 "
                         "buttons; no buttons"))
        << ReportText(many);

    const auto none = Import("*NUMBER OF CHARACTERS 1\n*CHARACTER TYPES 1,TE\n",
                             "*CHARACTER LIST\n#1. notes/\n", "*ITEM DESCRIPTIONS\n# Poa/\n");
    EXPECT_FALSE(none.index.has_value()) << "no multistate character, no index";
}

namespace {

// Lines differing only in numbers and quoted texts are one kind; the count of those not shown
// follows the last one shown of the kind, and other kinds keep their places.
TEST(ImportReport, EachKindIsShownUpToItsLimitThenCounted) {
    kivoedit::ImportReport report;
    report.Add("specs: 2 characters read");
    for (int n = 1; n <= 53; ++n) {
        report.Add("item " + std::to_string(n) + ": \"w" + std::to_string(n) +
                   "\" cannot be read; ignored");
        if (n == 2) report.Add("chars: listed again; ignored");
    }
    report.Add("items 2001 to 3000: over the limit");
    const std::vector<std::string> lines = report.Lines();
    ASSERT_EQ(lines.size(), 1u + 50u + 1u + 1u + 1u);
    EXPECT_EQ(lines[0], "specs: 2 characters read");
    EXPECT_EQ(lines[3], "chars: listed again; ignored");
    EXPECT_EQ(lines[51], "item 50: \"w50\" cannot be read; ignored");
    EXPECT_EQ(lines[52], "... and 3 more like it");
    EXPECT_EQ(lines[53], "items 2001 to 3000: over the limit");
    EXPECT_EQ(kivoedit::GroupedNumber(3476855), "3,476,855");
    EXPECT_EQ(kivoedit::GroupedNumber(999), "999");
}

}  // namespace
