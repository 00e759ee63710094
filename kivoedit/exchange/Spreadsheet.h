#pragma once

#include <stdexcept>
#include <string>

#include "keyformat/KeyWriter.h"
#include "kivoedit/exchange/ImportedKey.h"

// The key as a spreadsheet table: the first row holds the state texts, the first column the
// taxon names, each other field one cell.
namespace kivoedit {

// A field of a spreadsheet that cannot be read; row and column count from 1.
class SpreadsheetError : public std::runtime_error {
public:
    SpreadsheetError(int row, int column, const std::string& what);
    int row() const { return row_; }
    int column() const { return column_; }

private:
    int row_, column_;
};

// Reads a table written with commas, semicolons or tabs (whichever the first row shows),
// fields quoted as RFC 4180 has it, in UTF-8 (with or without BOM), UTF-16 with its BOM, or
// else Windows-1252. Cells take the spellings of CellFromSpelling. The texts come out in
// Windows-1252, blanks around them removed, and one leading apostrophe removed from a text
// that begins like a formula (see WriteSpreadsheet). A text longer than a key holds is
// shortened, and a row that ends before the last state leaves its other cells unknown; the
// report says so. SpreadsheetError for the first field that cannot be read (a NUL byte among
// them) and for a table without taxa.
ImportedKey ReadSpreadsheet(const std::string& bytes);

// The file's table, with a title line naming the file. keyformat::FileError names the file
// when it cannot be read, or a field of it cannot ("row 3, column 2: ...").
ImportedKey ReadSpreadsheetFile(const std::string& path);

// The key's table in UTF-8 with a BOM, comma-separated, CR LF line ends, fields quoted where
// they hold a comma, a quote, a line break or blanks at an end. The corner field is "Taxon".
// A taxon name or state text that begins with = + - @, a tab or a CR (after any apostrophes)
// is written behind an apostrophe, so that a spreadsheet program takes it for text and never
// for a formula.
std::string WriteSpreadsheet(const keyformat::KeyContent& key);

// Writes WriteSpreadsheet's table to `path` whole or not at all (keyformat::FileError).
void WriteSpreadsheetFile(const std::string& path, const keyformat::KeyContent& key);

}  // namespace kivoedit
