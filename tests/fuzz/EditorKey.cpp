/*
 * Writes a fuzzed key to the scratch folder, opens it with the editor's engine and compares what
 * the engine returns with the raw bytes. The outcomes are checked in order: files missing, no
 * taxon record, too many items, then a full read of names, state texts, cells and title. A refused
 * key returns false; a broken promise ends the process through FUZZ_CHECK.
 */
#include "tests/fuzz/EditorKey.h"

#include "keyformat/FileError.h"
#include "keyformat/KeyFiles.h"
#include "keyformat/Text.h"
#include "platform/ScriptedDialogs.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/TextChecks.h"

namespace editorkey {

namespace {

const char* const kFileNames[] = {"K.DES", "K.TAX", "K.CHR", "K.DAT", "K.IND"};

// Empty text passes; otherwise neither end may be a space or control character, compared as
// unsigned so that bytes from 0x80 up do not count as negative.
void CheckEditorText(const std::string& text) {
    FUZZ_CHECK(text.find('\0') == std::string::npos, text);
    FUZZ_CHECK(text.empty() || (static_cast<unsigned char>(text.front()) > 0x20 &&
                                static_cast<unsigned char>(text.back()) > 0x20),
               text);
    textchecks::CheckShownText(text);
}

}  // namespace

bool OpenAndRead(const std::vector<std::string>& parts, kivoedit::TEngKivoKey& engine) {
    fuzzinput::ScratchFolder& scratch = fuzzinput::ScratchFolder::Instance();
    // Every name is written or removed on each call, so no key file of an earlier input is left
    // for this one.
    for (std::size_t f = 0; f < 5; ++f) {
        scratch.Put(kFileNames[f], f < parts.size() ? parts[f] : std::string(), f < parts.size());
    }
    platform::ScriptedDialogs dialogs;
    const bool opened = engine.OpenKey(scratch.file("K.des"));

    // The index, the fifth part, may be absent; the first four may not.
    const bool allFiles = parts.size() >= 4;
    const bool hasTaxa = allFiles && parts[1].size() >= 40;
    FUZZ_CHECK(opened == (engine.KeyOpen()), "");
    if (!allFiles) {
        FUZZ_CHECK(!opened && dialogs.shown().size() == 1, "missing files are reported once");
        return false;
    }
    if (!hasTaxa) {
        FUZZ_CHECK(!opened, "a taxon file without records does not open");
        return false;
    }
    if (!opened) {
        FUZZ_CHECK(engine.TaxonCount() > kivoedit::TEngKivoKey::MaxItems ||
                       engine.StateCount() > kivoedit::TEngKivoKey::MaxItems,
                   "a key with its files refused only for its size");
        FUZZ_CHECK(
            dialogs.shown().size() == 1 && dialogs.shown()[0].text == kivoedit::kKeyTooLargeMessage,
            "too large is said");
        return false;
    }
    FUZZ_CHECK(dialogs.shown().empty(), dialogs.texts().front());
    FUZZ_CHECK(engine.StateCount() == static_cast<int>(parts[2].size() / 80), "state count");

    // Starts one below and ends one past the valid indexes, which must both give empty text.
    for (int t = -1; t <= engine.TaxonCount(); ++t) {
        const std::string text = engine.GetTaxonName(t);
        if (t < 0 || t == engine.TaxonCount()) FUZZ_CHECK(text.empty(), "out of range");
        CheckEditorText(text);
    }
    for (int s = 0; s < engine.StateCount(); ++s) CheckEditorText(engine.GetStateText(s));

    const std::string& data = parts[3];
    const long long perState = keyformat::RecordsPerState(engine.TaxonCount());
    // Whole records only: 100 bytes hold 2, and a cell in the cut-off third must throw.
    const long long records = static_cast<long long>(data.size()) / 40;
    // Cells in state order lie in ascending records: after the first that the data file does
    // not hold, none is held.
    bool pastEnd = false;
    for (int s = 0; s < engine.StateCount() && !pastEnd; ++s) {
        for (int t = 0; t < engine.TaxonCount() && !pastEnd; ++t) {
            // Each state takes perState records of 40 cells. With perState 2, state 3 and taxon 45
            // meet in record 3 * 2 + 1 = 7 at offset 5, which is byte 285.
            const long long record = s * perState + t / 40;
            try {
                const char code = engine.GetCellCode(s, t);
                FUZZ_CHECK(record < records &&
                               code == data[static_cast<std::size_t>(record * 40 + t % 40)],
                           std::to_string(s) + "," + std::to_string(t));
            } catch (const keyformat::FileError&) {
                FUZZ_CHECK(record >= records, "a cell the data file holds reads");
                pastEnd = true;
            }
        }
    }
    const std::vector<std::string> title = engine.ReadTitleLines();
    FUZZ_CHECK(title == keyformat::SplitLines(parts[0]), "title lines as in the file");
    return true;
}

}  // namespace editorkey
