#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "keyformat/NumericValue.h"

namespace keyformat {

// A key's contents as the writers lay them out (WriteKeySet here, the editor's save): title
// lines, taxon and state texts, a code byte per cell, and what becomes of the index file.
struct KeyContent {
    // The title page's lines, written unchanged, each followed by CR LF.
    std::vector<std::string> titleLines;
    // Taxon texts in order; the first 80 bytes of each are written (40 in the short layout).
    std::vector<std::string> taxa;
    // Character state texts in order; the first 80 bytes of each are written.
    std::vector<std::string> states;
    // The code byte of the cell of state `state` and taxon `taxon` (both from 0), given by a
    // function so that any matrix store can feed it; called once for every cell, states
    // outer, taxa inner.
    std::function<char(int state, int taxon)> cell;
    // The bytes of the index file, written by the editor's save with the other four; nothing
    // leaves the index file alone (a key without an index gets none). WriteKeySet writes the
    // four main files only.
    std::optional<std::string> index;
    // With no index: the editor's save removes an index file of the key's name with the writes
    // (a key saved over another key's files takes none of that key's index).
    bool removeIndex = false;
    // The numeric characters, written by the editor's save as the numeric file (see
    // NumericFile.h); with none, the save removes a numeric file of the key's name unless
    // `keepNumericFile`. Not copied: it must outlive the content. WriteKeySet ignores it.
    const NumericData* numeric = nullptr;
    bool keepNumericFile = false;
};

// The bytes of each file as the editor writes them.
std::string BuildTitleFile(const std::vector<std::string>& lines);      // each line + CR LF
std::string BuildTaxonFile(const std::vector<std::string>& taxa);       // long-name layout
std::string BuildShortTaxonFile(const std::vector<std::string>& taxa);  // 40-byte records
std::string BuildStateFile(const std::vector<std::string>& states);
std::string BuildDataFile(int taxonCount, int stateCount,
                          const std::function<char(int state, int taxon)>& cell);

// A matrix held as text, one string of code bytes per state (taxon t at position t); a missing
// position is written as a space, like an empty cell.
std::function<char(int, int)> CellsFromRows(const std::vector<std::string>& rows);

// Writes bytes to a new file (replacing one of that exact name); FileError on failure, with
// the data flushed to disk before it returns.
void WriteWholeFile(const std::string& path, const std::string& bytes);

// Writes the four main files of a key, in the order title, taxon, state, data, to
// folder/name + extension in lower case. For tools and tests; the editor's save is atomic.
void WriteKeySet(const std::string& folder, const std::string& keyName, const KeyContent& key,
                 bool longNames = true);

}  // namespace keyformat
