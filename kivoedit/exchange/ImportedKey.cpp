#include "kivoedit/exchange/ImportedKey.h"

#include "kivoedit/model/KeyDocument.h"

namespace kivoedit {

keyformat::KeyContent ImportedKey::Document() const {
    keyformat::KeyContent document;
    document.titleLines = titleLines;
    document.taxa = taxa;
    document.states = states;
    document.cell = [this](int state, int taxon) { return Cell(state, taxon); };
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
}

}  // namespace kivoedit
