#pragma once

#include <string>
#include <utility>

#include "keyformat/KeyWriter.h"
#include "kivoedit/model/DataGridCells.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/KeySession.h"

namespace heldkey {

// A new, unsaved key in `session` that holds `key`: its title lines, texts and every cell.
inline void Hold(kivoedit::KeySession& session, const keyformat::KeyContent& key) {
    session.NewFilledBy([&key](kivoedit::KeyDocument& document) {
        std::string title;
        for (const std::string& line : key.titleLines) title += line + "\n";
        const int taxa = static_cast<int>(key.taxa.size());
        const int states = static_cast<int>(key.states.size());
        kivoedit::DataGridCells cells;
        cells.Fill(states + 1, taxa, ' ');
        for (int s = 0; s < states; ++s) {
            for (int t = 0; t < taxa; ++t) cells.SetCode(s + 1, t, key.cell ? key.cell(s, t) : ' ');
        }
        document.Reset(std::move(title), key.taxa, key.states, std::move(cells), true);
    });
}

// The consent of a save that writes the key as it stands (no question on its size).
inline kivoedit::SaveConsent AsItStands() {
    kivoedit::SaveConsent consent;
    consent.checkLimits = false;
    return consent;
}

}  // namespace heldkey
