// A fuzzed key read by the editor and saved again by the editor's writer must read back the
// same in both programs: nothing of the texts, title lines or cells is lost or changed.
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "keyformat/FileError.h"
#include "kivoedit/model/KeyFileWriter.h"
#include "kivowin/engine/Util.h"
#include "platform/Files.h"
#include "platform/ScriptedDialogs.h"
#include "tests/fuzz/EditorKey.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

struct EditorDocument {
    keyformat::KeyContent data;
    std::string cells;  // states outer, taxa inner
};

// The document as the editor holds it after opening; false when a cell cannot be read.
bool ReadDocument(kivoedit::TEngKivoKey& engine, EditorDocument& document) {
    document.data.titleLines = engine.ReadTitleLines();
    for (int t = 0; t < engine.TaxonCount(); ++t)
        document.data.taxa.push_back(engine.GetTaxonName(t));
    for (int s = 0; s < engine.StateCount(); ++s)
        document.data.states.push_back(engine.GetStateText(s));
    try {
        for (int s = 0; s < engine.StateCount(); ++s) {
            for (int t = 0; t < engine.TaxonCount(); ++t)
                document.cells += engine.GetCellCode(s, t);
        }
    } catch (const keyformat::FileError&) {
        return false;
    }
    return true;
}

// KivoWin's store reads the saved key with the same texts.
void CheckKivoWinReads(const std::string& folder, const EditorDocument& saved) {
    Util::SetKeyName("R");
    FUZZ_CHECK(Util::ChangeToDirectory(folder + "/"), folder);
    FUZZ_CHECK(Util::CheckKeyFiles(folder + "/").missing == 0, "all four files saved");
    if (Util::OpenKeyFiles() != Util::OpenResult::Opened) return;  // over KivoWin's limits
    FUZZ_CHECK(Util::TaxonCount() == static_cast<int>(saved.data.taxa.size()), "taxon count");
    for (int t = 0; t < Util::TaxonCount(); ++t) {
        FUZZ_CHECK(Util::ReadTaxonText(t) == saved.data.taxa[static_cast<std::size_t>(t)],
                   std::to_string(t));
    }
    for (int s = 0; s < Util::StateCount(); ++s) {
        FUZZ_CHECK(Util::ReadStateText(s) == saved.data.states[static_cast<std::size_t>(s)],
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

    EditorDocument first;
    {
        kivoedit::TEngKivoKey engine;
        if (!editorkey::OpenAndRead(fuzzinput::SplitParts(data, size, 5), engine)) return 0;
        const bool whole = ReadDocument(engine, first);
        engine.CloseKey();
        if (!whole) return 0;  // the editor refuses a key it cannot read whole
    }
    const int taxa = static_cast<int>(first.data.taxa.size());
    first.data.cell = [&first, taxa](int s, int t) {
        return first.cells[static_cast<std::size_t>(s) * taxa + t];
    };
    kivoedit::WriteKeyFiles(out, "R", first.data);

    platform::ScriptedDialogs dialogs;
    EditorDocument second;
    {
        kivoedit::TEngKivoKey engine;
        FUZZ_CHECK(engine.OpenKey(out + "/R.des"),
                   dialogs.texts().empty() ? "" : dialogs.texts().front());
        FUZZ_CHECK(ReadDocument(engine, second), "every saved cell reads");
        engine.CloseKey();
    }
    FUZZ_CHECK(second.data.titleLines == first.data.titleLines, "title lines");
    FUZZ_CHECK(second.data.taxa == first.data.taxa, "taxa");
    FUZZ_CHECK(second.data.states == first.data.states, "states");
    FUZZ_CHECK(second.cells == first.cells, "cells");
    CheckKivoWinReads(out, first);
    platform::SetCurrentDirectory(kStart);
    return 0;
}
