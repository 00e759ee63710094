#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/PasteParser.h"

namespace {

using kivoedit::CellRect;
using kivoedit::KeyDocument;

// Taxa Abies, Picea, Larix; states Needles, Cones, Bark; cells by taxon "+-*", "-+?", "*?-".
void Conifers(KeyDocument& document) {
    kivoedit::DataGridCells cells;
    cells.Fill(4, 3, '?');
    const char* rows[] = {"+-*", "-+?", "*?-"};
    for (int t = 0; t < 3; ++t) {
        for (int s = 0; s < 3; ++s) cells.SetCode(s + 1, t, rows[t][s]);
    }
    document.Reset("", {"Abies", "Picea", "Larix"}, {"Needles", "Cones", "Bark"}, std::move(cells),
                   false);
}

// A block as "rows x columns: codes", or the error.
std::string Read(const std::string& text, const KeyDocument& document) {
    const kivoedit::PasteOutcome outcome = kivoedit::ParsePaste(text, document);
    if (!outcome.block) return "error: " + outcome.error;
    const kivoedit::PasteBlock& b = *outcome.block;
    return std::to_string(b.taxa) + "x" + std::to_string(b.states) + ": " +
           std::string(b.codes.begin(), b.codes.end());
}

TEST(PasteParser, ReadsEachFormOfTheCellsAndItsNames) {
    KeyDocument document;
    Conifers(document);
    struct Case {
        const char* name;
        std::string text;
        std::string read;
    };
    const std::vector<Case> cases = {
        {"symbols_tab", "+\t-\t*\t?\n", "1x4: +-*?"},
        {"no_final_line_end", "+\t-\n-\t+", "2x2: +--+"},
        {"crlf", "+\t-\r\n-\t+\r\n", "2x2: +--+"},
        {"comma_separated", "+,-\n*,?\n", "2x2: +-*?"},
        {"digits", "1\t0\n", "1x2: +-"},
        {"y_n_any_case", "y\tN\tYES\tno\tX\n", "1x5: +-+-+"},
        {"empty_fields_unknown", "+\t\t-\n", "1x3: +?-"},
        {"blanks_around_fields", " + \t - \n", "1x2: +-"},
        {"ragged_lines_pad_unknown", "+\t-\t*\n+\n-\t-\n",
         "3x3: +-*+?"
         "?--?"},
        {"names_row", "Needles\tCones\n+\t-\n", "1x2: +-"},
        {"names_row_other_case_and_blanks", " needles \tBARK\n+\t-\n", "1x2: +-"},
        {"names_column", "Abies\t+\t-\nLarix\t-\t*\n", "2x2: +--*"},
        {"names_row_and_column_empty_corner", "\tNeedles\tCones\nAbies\t+\t-\nPicea\t*\t?\n",
         "2x2: +-*?"},
        {"names_row_and_column_titled_corner", "Taxon\tNeedles\nAbies\t-\n", "1x1: -"},
        {"quoted_csv_names", "\"Abies\",\"+\"\n", "1x1: +"},
        {"unknown_names_are_fields", "Pinus\t+\n",
         "error: Row 1, column 1: 'Pinus' is not a cell value"},
        {"unreadable_field_says_where", "+\t-\n-\t+\t+\t-\t*\t?\tmaybe\n",
         "error: Row 2, column 7: 'maybe' is not a cell value"},
        {"position_counts_the_names", "\tNeedles\nAbies\tsometimes\n",
         "error: Row 2, column 2: 'sometimes' is not a cell value"},
        {"nothing", "", "error: There are no cells to paste."},
        {"names_only", "Needles\tCones\n", "error: There are no cells to paste."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.text, document), c.read);
    }
}

TEST(PasteParser, ABlockPastTheEdgeSaysWhere) {
    KeyDocument document;
    Conifers(document);
    const kivoedit::PasteBlock block = *kivoedit::ParsePaste("+\t-\n-\t+\n", document).block;
    EXPECT_EQ(kivoedit::PasteMisfit(block, document, 1, 1), std::nullopt);
    EXPECT_EQ(kivoedit::PasteMisfit(block, document, 1, 2).value_or(""),
              "The block of 2 rows and 2 columns does not fit: row 2 of the block falls after the "
              "last taxon.");
    EXPECT_EQ(kivoedit::PasteMisfit(block, document, 2, 0).value_or(""),
              "The block of 2 rows and 2 columns does not fit: column 2 of the block falls after "
              "the last character state.");
}

TEST(PasteParser, CopiedTextReadsBackAsTheSameBlock) {
    KeyDocument document;
    Conifers(document);
    document.SetCell(1, 2, "");  // an empty cell copies as an empty field
    const CellRect rect{1, 1, 2, 2};
    EXPECT_EQ(kivoedit::CopyText(document, rect, false), "+\t?\n\t-\n");
    EXPECT_EQ(kivoedit::CopyText(document, rect, true), "\tCones\tBark\nPicea\t+\t?\nLarix\t\t-\n");
    for (bool names : {false, true}) {
        SCOPED_TRACE(names);
        EXPECT_EQ(Read(kivoedit::CopyText(document, rect, names), document),
                  "2x2: +?"
                  "?-");
    }
}

TEST(PasteParser, LinesOfNames) {
    EXPECT_EQ(kivoedit::PastedLines("Abies\r\nPicea\n\nLarix\n"),
              (std::vector<std::string>{"Abies", "Picea", "", "Larix"}));
    EXPECT_TRUE(kivoedit::PastedLines("").empty());
}

}  // namespace
