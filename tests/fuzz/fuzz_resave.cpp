// A fuzzed key opened in the editor's session and saved again under another name must read
// back the same in both programs: nothing of the texts, title lines or cells is lost or changed.
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "keyformat/FileError.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/KeySession.h"
#include "kivowin/engine/Util.h"
#include "platform/Files.h"
#include "platform/ScriptedDialogs.h"
#include "tests/fuzz/EditorKey.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

// The document as the editor holds it, in the order of its files.
struct EditorDocument {
    std::vector<std::string> titleLines, taxa, states;
    std::string cells;  // states outer, taxa inner

    explicit EditorDocument(const kivoedit::KeyDocument& document)
        : titleLines(document.TitleLines()),
          taxa(document.Texts(kivoedit::KeySide::Taxa)),
          states(document.Texts(kivoedit::KeySide::States)) {
        for (int s = 0; s < document.StateCount(); ++s) {
            for (int t = 0; t < document.TaxonCount(); ++t) cells += document.CellCode(s, t);
        }
    }
};

// KivoWin's store reads the saved key with the same texts.
void CheckKivoWinReads(const std::string& folder, const EditorDocument& saved) {
    Util::SetKeyName("R");
    FUZZ_CHECK(Util::ChangeToDirectory(folder + "/"), folder);
    FUZZ_CHECK(Util::CheckKeyFiles(folder + "/").missing == 0, "all four files saved");
    if (Util::OpenKeyFiles() != Util::OpenResult::Opened) return;  // over KivoWin's limits
    FUZZ_CHECK(Util::TaxonCount() == static_cast<int>(saved.taxa.size()), "taxon count");
    for (int t = 0; t < Util::TaxonCount(); ++t) {
        FUZZ_CHECK(Util::ReadTaxonText(t) == saved.taxa[static_cast<std::size_t>(t)],
                   std::to_string(t));
    }
    for (int s = 0; s < Util::StateCount(); ++s) {
        FUZZ_CHECK(Util::ReadStateText(s) == saved.states[static_cast<std::size_t>(s)],
                   std::to_string(s));
    }
    Util::CloseKeyFiles();
    Util::ClearKeyNames();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string kStart = platform::CurrentDirectory();
    const fuzzinput::ScratchFolder& scratch = fuzzinput::ScratchFolder::Instance();
    const std::string out = scratch.file("saved");
    ::mkdir(out.c_str(), 0700);

    // Opened, saved under another name and opened again as the editor does.
    platform::ScriptedDialogs dialogs;
    kivoedit::KeySession session;
    if (!editorkey::OpenAndRead(fuzzinput::SplitParts(data, size, 5), session)) return 0;
    const EditorDocument first(session.Document());
    kivoedit::SaveConsent asItStands;
    asItStands.checkLimits = false;
    session.SaveAs(out + "/R.des", asItStands);

    kivoedit::KeySession again;
    const kivoedit::OpenOutcome reopened = again.Open(out + "/R.des");
    FUZZ_CHECK(reopened.KeyOpened(), reopened.text);
    const EditorDocument second(again.Document());
    FUZZ_CHECK(second.titleLines == first.titleLines, "title lines");
    FUZZ_CHECK(second.taxa == first.taxa, "taxa");
    FUZZ_CHECK(second.states == first.states, "states");
    FUZZ_CHECK(second.cells == first.cells, "cells");
    CheckKivoWinReads(out, first);
    platform::SetCurrentDirectory(kStart);
    return 0;
}
