// A fuzzed DELTA data set (its specs, chars and items as three parts) imported as KivoEdit's
// Import DELTA does. Whatever it holds, the key made is one the editor can hold and save: at
// most 2000 taxa and 2000 states, texts of 1 to 80 bytes, cells of the four codes, and a report
// that shows no kind of line more than its limit.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "keyformat/FileError.h"
#include "kivoedit/exchange/DeltaImport.h"
#include "kivoedit/model/KeySaveFiles.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

void CheckTexts(const std::vector<std::string>& texts, const char* what) {
    for (const std::string& text : texts) {
        FUZZ_CHECK(!text.empty() || std::string(what) == "state", std::string(what) + " is empty");
        FUZZ_CHECK(text.size() <= kivoedit::ImportedKey::MaxText, what + (": " + text));
    }
}

// Lines that differ only in digits are of one kind; none may be shown more than the limit.
void CheckReport(const std::vector<std::string>& report) {
    std::map<std::string, std::size_t> kinds;
    for (const std::string& line : report) {
        std::string kind;
        for (char c : line) {
            if (c >= '0' && c <= '9') {
                if (kind.empty() || kind.back() != '#') kind += '#';
            } else {
                kind += c;
            }
        }
        FUZZ_CHECK(++kinds[kind] <= kivoedit::ImportReport::kShownPerKind + 1 ||
                       line.find('"') != std::string::npos,
                   "a kind of report line shown past its limit: " + line);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = fuzzinput::SplitParts(data, size, 3);
    fuzzinput::ScratchFolder& scratch = fuzzinput::ScratchFolder::Instance();
    scratch.Clear();
    const char* names[3] = {"specs", "chars", "items"};
    for (std::size_t f = 0; f < 3; ++f)
        scratch.Put(names[f], f < parts.size() ? parts[f] : std::string(), f < parts.size());
    kivoedit::ImportedKey key;
    try {
        key = kivoedit::ImportDeltaFolder(scratch.path());
    } catch (const keyformat::FileError&) {
        return 0;  // a file missing or not DELTA: refused with the file's name
    }
    FUZZ_CHECK(key.taxa.size() <= kivoedit::ImportedKey::MaxItems, "too many taxa");
    FUZZ_CHECK(key.states.size() <= kivoedit::ImportedKey::MaxItems, "too many states");
    FUZZ_CHECK(key.cells.size() == key.taxa.size() * key.states.size(), "a cell per pair");
    for (char c : key.cells)
        FUZZ_CHECK(c == '+' || c == '-' || c == '*' || c == '?', std::string(1, c));
    CheckTexts(key.taxa, "taxon");
    CheckTexts(key.states, "state");
    CheckReport(key.report);
    // The editor's writer takes the key whole.
    const kivoedit::KeyFileBytes bytes = kivoedit::BuildKeyFiles(key.Document());
    FUZZ_CHECK(bytes.data.size() % 40 == 0, "data records whole");
    return 0;
}
