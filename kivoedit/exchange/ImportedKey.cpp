#include "kivoedit/exchange/ImportedKey.h"

#include "kivoedit/model/KeyDocument.h"

namespace kivoedit {

keyformat::KeyContent ImportedKey::Document() const {
    keyformat::KeyContent document;
    document.titleLines = titleLines;
    document.taxa = taxa;
    document.states = states;
    document.cell = [this](int state, int taxon) { return Cell(state, taxon); };
    return document;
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
}

}  // namespace kivoedit
