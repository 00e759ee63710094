#pragma once

#include <functional>
#include <string>
#include <vector>

namespace keyformat {

// The contents of a key as the writer lays them out: title lines, taxon and state texts, and a
// code byte per cell, given by a function so that any matrix store can feed it.
struct KeyContent {
    std::vector<std::string> titleLines;
    std::vector<std::string> taxa;
    std::vector<std::string> states;
    std::function<char(int state, int taxon)> cell;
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
