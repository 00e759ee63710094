#include <gtest/gtest.h>

#include <string>

#include "keyformat/NumericValue.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/NumericPaste.h"

namespace {

using keyformat::NumericKind;
using kivoedit::KeyDocument;

// Taxa Abies, Picea, Larix; numeric characters "Needle length" (real) and "Cone scales"
// (integer), every value unknown.
void Fill(KeyDocument& document) {
    kivoedit::DataGridCells cells;
    cells.Fill(2, 3, '?');
    document.Reset("", {"Abies", "Picea", "Larix"}, {"x"}, std::move(cells), false);
    keyformat::NumericData numeric;
    numeric.characters = {{"Needle length", "mm", NumericKind::Real},
                          {"Cone scales", "", NumericKind::Integer}};
    document.ResetNumeric(numeric);
}

// The block read, as its place and its texts row by row ("_" unknown), or the message.
std::string Read(const std::string& text, int character, int taxon) {
    KeyDocument document;
    Fill(document);
    const kivoedit::NumericPasteOutcome outcome =
        kivoedit::ParseNumericPaste(text, document, character, taxon);
    if (!outcome.block) return outcome.error;
    const kivoedit::NumericRect& r = outcome.block->rect;
    std::string out = std::to_string(r.character) + "," + std::to_string(r.taxon) + " " +
                      std::to_string(r.characters) + "x" + std::to_string(r.taxa) + ":";
    for (std::size_t i = 0; i < outcome.block->values.size(); ++i) {
        const std::string& value = outcome.block->values[i].Text();
        out += (i % static_cast<std::size_t>(r.characters) == 0 ? " " : "|") +
               (value.empty() ? std::string("_") : value);
    }
    return out;
}

struct PasteCase {
    const char* name;
    const char* text;
    int character;
    int taxon;
    std::string read;
};

const PasteCase kCases[] = {
    {"OneValue", "2-5\n", 0, 1, "0,1 1x1: 2-5"},
    {"ABlockFromASpreadsheet", "2-5\t10\r\n(1-)3\t-\r\n", 0, 0, "0,0 2x2: 2-5|10 (1-)3|-"},
    {"BlanksAreUnknownAndTrimmed", " 4.5 \t\n\t 8\n", 0, 1, "0,1 2x2: 4.5|_ _|8"},
    {"AShortLineLeavesTheRestUnknown", "1\t2\n3\n", 0, 0, "0,0 2x2: 1|2 3|_"},
    {"QuotedFields", "\"2-5\"\t\"7\"\n", 0, 2, "0,2 2x1: 2-5|7"},
    {"NamesAreSkipped", "\tNeedle length\tCone scales\nPicea\t12\t40/60\n", 0, 1,
     "0,1 2x1: 12|40/60"},
    {"AFractionInAnIntegerColumnIsRefused", "1\t2.5\n", 0, 0,
     "Row 1, column 2 (\"2.5\"): " + std::string(keyformat::kNumericFraction)},
    {"AnUnreadableValueIsRefused", "1\n2\nabout 3\n", 0, 0,
     "Row 3, column 1 (\"about 3\"): " + std::string(keyformat::kNumericUnreadable)},
    {"LowAboveHighIsRefused", "5-2\n", 0, 0,
     "Row 1, column 1 (\"5-2\"): " + std::string(keyformat::kNumericLowAboveHigh)},
    {"TooManyRows", "1\n2\n", 0, 2,
     "The block of 2 rows and 1 columns does not fit: row 2 of the block falls after the last "
     "taxon."},
    {"TooManyColumns", "1\t2\n", 1, 0,
     "The block of 1 rows and 2 columns does not fit: column 2 of the block falls after the last "
     "numeric character."},
    {"Nothing", "", 0, 0, "There are no values to paste."},
};

class NumericPasteTable : public ::testing::TestWithParam<PasteCase> {};

TEST_P(NumericPasteTable, ReadsTheBlockOrSaysWhyNot) {
    const PasteCase& c = GetParam();
    EXPECT_EQ(Read(c.text, c.character, c.taxon), c.read);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumericPasteTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What is copied with its names pastes back over the same block.
TEST(NumericCopy, GivesTabSeparatedTextThatPastesBack) {
    KeyDocument document;
    Fill(document);
    kivoedit::NumericBlock block;
    block.rect = {0, 1, 2, 2};
    for (const char* text : {"(1-)2-3", "12", "-", ""}) {
        const NumericKind kind = block.values.size() % 2 ? NumericKind::Integer : NumericKind::Real;
        block.values.push_back(keyformat::ParseNumericValue(text, kind).value.value());
    }
    document.SetNumericValues(block, "Paste");
    const std::string plain = kivoedit::NumericCopyText(document, {0, 1, 2, 2}, false);
    EXPECT_EQ(plain, "(1-)2-3\t12\n-\t\n");
    const std::string named = kivoedit::NumericCopyText(document, {0, 1, 2, 2}, true);
    EXPECT_EQ(named, "\tNeedle length\tCone scales\nPicea\t(1-)2-3\t12\nLarix\t-\t\n");
    const kivoedit::NumericPasteOutcome back = kivoedit::ParseNumericPaste(named, document, 0, 1);
    ASSERT_TRUE(back.block) << back.error;
    EXPECT_EQ(back.block->values, block.values);
}

}  // namespace
