#include "tests/fuzz/EditorKey.h"

#include "keyformat/FileError.h"
#include "keyformat/KeyFiles.h"
#include "keyformat/Text.h"
#include "keyformat/TextFile.h"
#include "kivoedit/model/UEngKivoKey.h"
#include "platform/Files.h"
#include "platform/Translate.h"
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

// What the open of a key whose every file is there must come to: refused only for its size,
// failed only for a title file over its cap or a data file too short for the counts.
void CheckOpenOutcome(const std::vector<std::string>& parts, const kivoedit::OpenOutcome& opened,
                      const kivoedit::KeySession& session) {
    if (opened.status == kivoedit::OpenOutcome::Status::Refused) {
        FUZZ_CHECK(opened.text == platform::Translate("Util", kivoedit::kKeyTooLargeMessage),
                   "a key with its files refused only for its size: " + opened.text);
        return;
    }
    const bool titleTooLarge =
        static_cast<long long>(parts[0].size()) > keyformat::kMaxTitleFileBytes;
    if (opened.status == kivoedit::OpenOutcome::Status::LoadFailed) {
        const std::string failed = platform::NameOf(opened.loadError->fileName());
        FUZZ_CHECK(titleTooLarge ? failed == "K.DES" : failed == "K.DAT",
                   "the failing file named: " + failed);
        return;
    }
    FUZZ_CHECK(!titleTooLarge, "a title file over its cap read");
    const kivoedit::KeyDocument& document = session.Document();
    FUZZ_CHECK(document.StateCount() == static_cast<int>(parts[2].size() / 80), "state count");
    // The records up to the one of the last cell; a key without cells needs none.
    const int taxa = document.TaxonCount(), states = document.StateCount();
    const long long needed =
        taxa == 0 || states == 0
            ? 0
            : (states - 1) * keyformat::RecordsPerState(taxa) + (taxa - 1) / 40 + 1;
    FUZZ_CHECK(static_cast<long long>(parts[3].size()) / 40 >= needed,
               "a data file too short for the counts opened");
}

}  // namespace

bool OpenAndRead(const std::vector<std::string>& parts, kivoedit::KeySession& session,
                 kivoedit::OpenOutcome* outcome) {
    fuzzinput::ScratchFolder& scratch = fuzzinput::ScratchFolder::Instance();
    for (std::size_t f = 0; f < 5; ++f) {
        scratch.Put(kFileNames[f], f < parts.size() ? parts[f] : std::string(), f < parts.size());
    }
    const kivoedit::OpenOutcome opened = session.Open(scratch.file("K.des"));
    if (outcome) *outcome = opened;

    const bool allFiles = parts.size() >= 4;
    const bool hasTaxa = allFiles && parts[1].size() >= 40;
    FUZZ_CHECK(opened.KeyOpened() == session.IsOpen(), "");
    if (!allFiles) {
        FUZZ_CHECK(opened.status == kivoedit::OpenOutcome::Status::Refused && !opened.text.empty(),
                   "missing files are said");
        return false;
    }
    if (!hasTaxa) {
        FUZZ_CHECK(!opened.KeyOpened(), "a taxon file without records does not open");
        return false;
    }
    CheckOpenOutcome(parts, opened, session);
    if (!opened.KeyOpened()) return false;

    const kivoedit::KeyDocument& document = session.Document();
    for (int t = 0; t < document.TaxonCount(); ++t) CheckEditorText(document.TaxonText(t));
    for (int s = 0; s < document.StateCount(); ++s) CheckEditorText(document.StateText(s));
    const std::string& data = parts[3];
    const long long perState = keyformat::RecordsPerState(document.TaxonCount());
    for (int s = 0; s < document.StateCount(); ++s) {
        for (int t = 0; t < document.TaxonCount(); ++t) {
            const long long record = s * perState + t / 40;
            FUZZ_CHECK(
                document.CellCode(s, t) == data[static_cast<std::size_t>(record * 40 + t % 40)],
                std::to_string(s) + "," + std::to_string(t));
        }
    }
    FUZZ_CHECK(document.TitleLines() == keyformat::SplitLines(parts[0]),
               "title lines as in the file");
    FUZZ_CHECK(!document.Modified(), "an opened key is unmodified");
    return true;
}

}  // namespace editorkey
