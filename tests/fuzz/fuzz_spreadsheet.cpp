// A fuzzed spreadsheet table read as KivoEdit's Import spreadsheet reads it. A table that reads
// gives a key the editor can hold, and that key written as a spreadsheet and read again is the
// same key: every name, state text and cell, formula-like texts included.
#include <cstdint>
#include <string>
#include <vector>

#include "kivoedit/exchange/Spreadsheet.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    kivoedit::ImportedKey key;
    try {
        key = kivoedit::ReadSpreadsheet(bytes);
    } catch (const kivoedit::SpreadsheetError& error) {
        FUZZ_CHECK(error.row() >= 1 && error.column() >= 1, error.what());
        return 0;
    }
    FUZZ_CHECK(!key.taxa.empty() && !key.states.empty(), "a key of no taxa or no states");
    FUZZ_CHECK(key.taxa.size() <= kivoedit::ImportedKey::MaxItems, "too many taxa");
    FUZZ_CHECK(key.states.size() <= kivoedit::ImportedKey::MaxItems, "too many states");
    for (const std::vector<std::string>* texts : {&key.taxa, &key.states}) {
        for (const std::string& text : *texts) {
            FUZZ_CHECK(!text.empty() && text.size() <= kivoedit::ImportedKey::MaxText, text);
            FUZZ_CHECK(text.find('\0') == std::string::npos, "a NUL in a text");
        }
    }
    const std::string table = kivoedit::WriteSpreadsheet(key.Document());
    kivoedit::ImportedKey back;
    try {
        back = kivoedit::ReadSpreadsheet(table);
    } catch (const kivoedit::SpreadsheetError& error) {
        fuzzinput::Fail("the export reads back", error.what());
    }
    FUZZ_CHECK(back.taxa == key.taxa, "taxon names changed on the way round");
    FUZZ_CHECK(back.states == key.states, "state texts changed on the way round");
    FUZZ_CHECK(back.cells == key.cells, "cells changed on the way round");
    FUZZ_CHECK(back.numeric == key.numeric, "numeric values changed on the way round");
    FUZZ_CHECK(back.report.empty(), "the export reads back without a report");
    return 0;
}
