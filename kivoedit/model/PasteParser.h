#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kivoedit/model/KeyDocument.h"

namespace kivoedit {

// A block of cells read from spreadsheet text: one code byte a cell (+ - * ?), taxon by taxon.
struct PasteBlock {
    int taxa = 0;
    int states = 0;
    std::vector<char> codes;
};

// What reading pasted text gave: the block, or the message that says why and where not.
struct PasteOutcome {
    std::optional<PasteBlock> block;
    std::string error;
};

// Reads tab-separated text (comma-separated when it holds no tab) as a block of cells, one line a
// taxon. Every field is read by its spelling (see CellSpelling.h); a line shorter than the longest
// is unknown in the fields it lacks. A first line whose fields are the key's state texts, and a
// first column of the key's taxon texts, are names and are skipped (blanks and letter case aside).
// Fields in double quotes may hold the separator ("" stands for one quote). Line ends may be LF or
// CR LF. Positions in messages count the lines and fields of the text from 1.
PasteOutcome ParsePaste(std::string_view text, const KeyDocument& document);

// Why `block` does not fit with its first cell at (state, taxon), or nothing when it fits.
std::optional<std::string> PasteMisfit(const PasteBlock& block, const KeyDocument& document,
                                       int state, int taxon);

// The cells of `rect` as tab-separated text, one line a taxon, each line ending in "\n"; an empty
// cell is an empty field. With names, the state texts come first as a line (after an empty
// corner field) and each line starts with its taxon's text.
std::string CopyText(const KeyDocument& document, const CellRect& rect, bool withNames);

// Lines of text (LF or CR LF; a last empty line dropped), for names pasted in the tree pages.
std::vector<std::string> PastedLines(std::string_view text);

// A pasted field without the blanks (spaces, tabs) around it.
std::string TrimmedField(std::string_view field);

// Whether a pasted field names `name`: the same text, blanks around and letter case aside; an
// empty field names nothing.
bool SamePastedName(std::string_view field, const std::string& name);

}  // namespace kivoedit
