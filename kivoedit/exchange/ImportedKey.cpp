#include "kivoedit/exchange/ImportedKey.h"

#include <climits>
#include <cstdlib>

#include "keyformat/TextFile.h"
#include "kivoedit/model/KeyDocument.h"
#include "platform/Files.h"

namespace kivoedit {

keyformat::KeyContent ImportedKey::Document() const {
    keyformat::KeyContent document;
    document.titleLines = titleLines;
    document.taxa = taxa;
    document.states = states;
    document.cell = [this](int state, int taxon) { return Cell(state, taxon); };
    if (!numeric.empty()) document.numeric = &numeric;
    // A key of its own: written over another key's files, it leaves none of that key's index.
    if (index)
        document.index = index->Bytes();
    else
        document.removeIndex = true;
    return document;
}

std::string ShortenedText(const std::string& text, std::size_t most) {
    if (text.size() <= most) return text;
    if (most == 0) return std::string();
    const std::size_t room = most - 1;  // one byte for the ellipsis
    std::size_t cut = room;
    const std::size_t blank = text.find_last_of(' ', room);
    if (blank != std::string::npos && blank >= most / 2) cut = blank;
    while (cut > 0 && std::string(" ,;:").find(text[cut - 1]) != std::string::npos) --cut;
    return text.substr(0, cut) + '\x85';
}

namespace {

// Whether both paths name one existing file.
bool SameFile(const std::string& a, const std::string& b) {
    char realA[PATH_MAX], realB[PATH_MAX];
    return ::realpath(a.c_str(), realA) && ::realpath(b.c_str(), realB) &&
           std::string(realA) == realB;
}

constexpr long long kMostCompanionBytes = 64LL * 1024 * 1024;

}  // namespace

std::vector<std::string> FeatureStateTexts(const std::string& feature,
                                           const std::vector<std::string>& states,
                                           std::string& firstShortened) {
    std::size_t longest = 0;
    for (const std::string& state : states) longest = std::max(longest, state.size());
    // Room for the feature beside the longest state and ": "; the same cut for every state.
    const long room = static_cast<long>(ImportedKey::MaxText) - 2 - static_cast<long>(longest);
    const std::string shown =
        room < 2 ? std::string() : ShortenedText(feature, static_cast<std::size_t>(room));
    firstShortened.clear();
    std::vector<std::string> texts;
    for (const std::string& state : states) {
        const std::string whole = feature.empty() ? state : feature + ": " + state;
        const std::string text = ShortenedText(shown.empty() ? state : shown + ": " + state);
        if (text != whole && firstShortened.empty()) firstShortened = text;
        texts.push_back(text);
    }
    return texts;
}

void WriteCompanionFiles(const std::vector<ImportedFile>& files, const std::string& folder) {
    for (const ImportedFile& file : files) {
        const std::string target = platform::PathForWriting(folder + file.name);
        if (file.copyFrom.empty()) {
            keyformat::WriteWholeFile(target, file.bytes);
        } else if (!SameFile(file.copyFrom, target)) {
            keyformat::WriteWholeFile(target,
                                      keyformat::ReadTextFile(file.copyFrom, kMostCompanionBytes));
        }
    }
}

void ImportedKey::LoadInto(KeyDocument& document) const {
    std::string title;
    for (const std::string& line : titleLines) title += line + '\n';
    const int taxonCount = static_cast<int>(taxa.size());
    const int stateCount = static_cast<int>(states.size());
    DataGridCells grid;
    grid.Fill(stateCount + 1, taxonCount, '?');
    for (int s = 0; s < stateCount; ++s) {
        for (int t = 0; t < taxonCount; ++t) grid.SetCode(s + 1, t, Cell(s, t));
    }
    document.Reset(std::move(title), taxa, states, std::move(grid), true);
    if (index) document.ResetIndex(KeyIndexFile::Made(*index));
    if (!numeric.empty()) document.ResetNumeric(numeric);
}

}  // namespace kivoedit
