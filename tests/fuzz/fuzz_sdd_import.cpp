// A fuzzed SDD document read as kivokey import-sdd and KivoEdit's Import SDD read one (no
// pictures beside it). A document is either refused with its place, or gives a key the editor
// can hold: texts of at most 80 bytes without NUL, one cell per taxon and state, and notes
// files of plain names that the taxon records name. That key exported as SDD and read again is
// the same key: title, taxa, states and cells.
#include <cstdint>
#include <string>
#include <vector>

#include "kivoedit/exchange/KeyExports.h"
#include "kivoedit/exchange/SddImport.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    kivoedit::ImportedKey key;
    try {
        key = kivoedit::ImportSddBytes(bytes);
    } catch (const kivoedit::SddError& error) {
        FUZZ_CHECK(error.line() >= 0 && error.column() >= 0, error.what());
        FUZZ_CHECK(*error.what() != '\0', "a refusal without a reason");
        return 0;
    }
    FUZZ_CHECK(key.taxa.size() <= kivoedit::ImportedKey::MaxItems, "too many taxa");
    FUZZ_CHECK(key.states.size() <= kivoedit::ImportedKey::MaxItems, "too many states");
    FUZZ_CHECK(key.cells.size() == key.taxa.size() * key.states.size(), "cells of another size");
    for (const std::vector<std::string>* texts : {&key.taxa, &key.states}) {
        for (const std::string& text : *texts) {
            FUZZ_CHECK(!text.empty() && text.size() <= kivoedit::ImportedKey::MaxText, text);
            FUZZ_CHECK(text.find('\0') == std::string::npos, "a NUL in a text");
        }
    }
    for (const char cell : key.cells)
        FUZZ_CHECK(std::string("+-*?").find(cell) != std::string::npos, "a cell of no code");
    for (const kivoedit::ImportedFile& file : key.companions) {
        FUZZ_CHECK(file.copyFrom.empty(), "a picture with no folder to take it from");
        FUZZ_CHECK(!file.name.empty() && file.name.find('/') == std::string::npos &&
                       file.name.find("..") == std::string::npos,
                   file.name);
        bool named = false;
        for (const std::string& taxon : key.taxa)
            named = named || taxon.find(">" + file.name) != std::string::npos;
        FUZZ_CHECK(named, "a notes file no taxon names: " + file.name);
    }
    if (key.index) FUZZ_CHECK(key.index->LimitProblems().empty(), "an index over its limits");
    if (!key.companions.empty()) return 0;  // its notes would have to be files to go along
    kivoedit::ExportSource source;
    source.key = key.Document();
    source.created = "2026-12-31T09:00:00";
    kivoedit::ImportedKey back;
    try {
        back = kivoedit::ImportSddBytes(kivoedit::ExportSdd(source, "").files.at(0).second);
    } catch (const kivoedit::SddError& error) {
        fuzzinput::Fail("the export reads back", error.what());
    }
    FUZZ_CHECK(back.titleLines == key.titleLines, "the title changed on the way round");
    FUZZ_CHECK(back.taxa == key.taxa, "taxon names changed on the way round");
    FUZZ_CHECK(back.states == key.states, "state texts changed on the way round");
    FUZZ_CHECK(back.cells == key.cells, "cells changed on the way round");
    return 0;
}
