#pragma once

#include <string>
#include <vector>

#include "keyformat/KeyWriter.h"

namespace kivoedit {
class KeyDocument;
}

namespace kivoedit {

// A key read from another format, ready to be written or opened: texts in Windows-1252, and
// what the import skipped or ignored, one line each.
struct ImportedKey {
    static constexpr int MaxItems = 2000;  // the editor's most taxa and most states

    std::vector<std::string> titleLines;
    std::vector<std::string> taxa;
    std::vector<std::string> states;
    std::string cells;  // states outer, taxa inner: the cell of state s and taxon t at s * taxa + t
    std::vector<std::string> report;

    char Cell(int state, int taxon) const {
        return cells[static_cast<std::size_t>(state) * taxa.size() +
                     static_cast<std::size_t>(taxon)];
    }
    // The key as the writer takes it; it refers to this key, which must outlive it.
    keyformat::KeyContent Document() const;
    // The key as the editor's open document: a new key, not yet saved (modified).
    void LoadInto(KeyDocument& document) const;
};

}  // namespace kivoedit
