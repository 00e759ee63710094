#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kivoedit/model/CellSpelling.h"

namespace {

using kivoedit::CellFromSpelling;

struct SpellingCase {
    const char* name;
    std::string field;
    std::optional<char> cell;
};

class CellSpellingTest : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(CellSpellingTest, FieldGivesCell) {
    const SpellingCase& c = GetParam();
    EXPECT_EQ(CellFromSpelling(c.field), c.cell) << "field \"" << c.field << "\"";
}

const SpellingCase kCases[] = {
    {"Plus", "+", '+'},
    {"Minus", "-", '-'},
    {"Star", "*", '*'},
    {"Question", "?", '?'},
    {"One", "1", '+'},
    {"Zero", "0", '-'},
    {"LowerY", "y", '+'},
    {"UpperY", "Y", '+'},
    {"LowerN", "n", '-'},
    {"UpperN", "N", '-'},
    {"Yes", "yes", '+'},
    {"YesMixedCase", "YeS", '+'},
    {"No", "no", '-'},
    {"NoUpper", "NO", '-'},
    {"LowerX", "x", '+'},
    {"UpperX", "X", '+'},
    {"Empty", "", '?'},
    {"OnlyBlanks", "  \t ", '?'},
    {"BlanksAround", "  + ", '+'},
    {"TabAndCarriageReturn", "\tno\r", '-'},
    {"BlanksAroundWord", " Yes  ", '+'},
    {"TwoSymbols", "++", std::nullopt},
    {"SymbolsWithBlankBetween", "+ -", std::nullopt},
    {"Two", "2", std::nullopt},
    {"TenNotOne", "10", std::nullopt},
    {"Word", "present", std::nullopt},
    {"YesPrefix", "yess", std::nullopt},
    {"LongWordStartingYes", "yesterday", std::nullopt},
    {"OtherLetter", "a", std::nullopt},
    {"Nul", std::string(1, '\0'), std::nullopt},
    {"HighByte", "\xd7", std::nullopt},
    {"Dot", ".", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Spellings, CellSpellingTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SpellingCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
