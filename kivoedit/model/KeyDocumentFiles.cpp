#include "kivoedit/model/KeyDocumentFiles.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "keyformat/FileError.h"
#include "keyformat/NumericFile.h"
#include "kivoedit/model/UEngKivoKey.h"
#include "platform/Files.h"
#include "platform/Translate.h"

namespace kivoedit {

void LoadKeyDocument(TEngKivoKey& key, KeyDocument& document) {
    std::string title = key.ReadTitleText();
    const int taxa = key.TaxonCount();
    const int states = key.StateCount();
    std::vector<std::string> taxonTexts;
    std::vector<std::string> stateTexts;
    taxonTexts.reserve(static_cast<std::size_t>(taxa));
    stateTexts.reserve(static_cast<std::size_t>(states));
    for (int t = 0; t < taxa; ++t) taxonTexts.push_back(key.GetTaxonName(t));
    for (int s = 0; s < states; ++s) stateTexts.push_back(key.GetStateText(s));
    DataGridCells cells;
    cells.Fill(states + 1, taxa, '?');
    // States outer, taxa inner: the data file is read record by record.
    for (int s = 0; s < states; ++s) {
        for (int t = 0; t < taxa; ++t) cells.SetCode(s + 1, t, key.GetCellCode(s, t));
    }
    document.Reset(std::move(title), std::move(taxonTexts), std::move(stateTexts), std::move(cells),
                   false);
    document.ResetIndex(KeyIndexFile::Load(key.GetIndFileName(), states));
}

std::string LoadNumericCharacters(TEngKivoKey& key, KeyDocument& document) {
    const std::string path = platform::ResolveCase(key.GetNumFileName());
    if (key.GetNumFileName().empty() || !platform::FileExists(path)) return {};
    try {
        document.ResetNumeric(keyformat::ReadNumericFile(path, key.TaxonCount()));
        return {};
    } catch (const keyformat::FileError& error) {
        document.ResetNumeric({}, path);
        return platform::Args(
            platform::Translate("KeyDocumentFiles",
                                "The numeric characters could not be read from %1: %2.\n\nThe key "
                                "opens without them. Saving it without numeric characters leaves "
                                "that file as it is."),
            {error.fileName(), error.description()});
    }
}

namespace {

// Whether `path` names the file `from` (as found on disk).
bool SameFile(const std::string& path, const std::string& from) {
    if (from.empty()) return false;
    std::error_code error;
    const std::string to = platform::ResolveCase(path);
    return to == from || std::filesystem::equivalent(to, from, error);
}

}  // namespace

keyformat::KeyContent SaveDataOf(const KeyDocument& document, bool newName, bool keepNumericFile) {
    keyformat::KeyContent data;
    data.index = document.IndexFile().BytesToSave(newName);
    // A key without an index saved under another key's name leaves none of that key's index.
    data.removeIndex = newName && document.IndexFile().status() == KeyIndexFile::Status::None;
    data.titleLines = document.TitleLines();
    data.taxa = document.Texts(KeySide::Taxa);
    data.states = document.Texts(KeySide::States);
    data.cell = [&document](int state, int taxon) { return document.CellCode(state, taxon); };
    data.numeric = &document.Numeric();
    data.keepNumericFile = keepNumericFile;
    return data;
}

keyformat::KeyContent SaveDataAs(const KeyDocument& document, const KeySaveNames& names) {
    return SaveDataOf(document, !SameFile(names.index, document.IndexFile().path()),
                      SameFile(names.numeric, document.KeptNumericFile()));
}

SliksSource SliksSourceOf(const KeyDocument& document, const std::string& keyName) {
    SliksSource source;
    source.keyName = keyName;
    source.titleLines = document.TitleLines();
    source.stateCount = document.StateCount();
    source.taxonCount = document.TaxonCount();
    source.stateText = [&document](int s) { return document.StateText(s); };
    source.taxonText = [&document](int t) { return document.TaxonText(t); };
    source.cell = [&document](int s, int t) { return document.CellCode(s, t); };
    return source;
}

}  // namespace kivoedit
