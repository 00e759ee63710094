#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "keyformat/KeyWriter.h"
#include "keyformat/NumericValue.h"
#include "kivoedit/model/CharacterIndex.h"

namespace kivoedit {
class KeyDocument;
}

namespace kivoedit {

// A file that an imported key names beside it: a taxon's notes or picture, written into the
// key's folder with the key. `name` is a plain file name the import chose (no folder).
struct ImportedFile {
    std::string name;
    std::string bytes;     // the file's contents, or
    std::string copyFrom;  // (when not empty) the path of the file to copy
};

// A key read from another format, ready to be written or opened: texts in Windows-1252, and
// what the import skipped or ignored, one line each.
struct ImportedKey {
    static constexpr int MaxItems = 10000;      // the editor's most taxa and most states
    static constexpr std::size_t MaxText = 80;  // the longest taxon or state text a key holds

    std::vector<std::string> titleLines;
    std::vector<std::string> taxa;
    std::vector<std::string> states;
    std::string cells;  // states outer, taxa inner: the cell of state s and taxon t at s * taxa + t
    std::vector<std::string> report;
    // How many things the report tells of, those past its limit per kind of line included; 0
    // when each line tells of one.
    long long reportedThings = 0;
    long long ReportedThings() const {
        return std::max(reportedThings, static_cast<long long>(report.size()));
    }
    // The character index the import made, if any, and what it is ("12 buttons, ...").
    std::optional<CharacterIndex> index;
    std::string indexNote;
    // The notes files and pictures its taxon records name.
    std::vector<ImportedFile> companions;
    // The numeric characters, values[c][t] for each taxon.
    keyformat::NumericData numeric;
    // The most numeric characters an import keeps.
    static constexpr int MaxNumeric = 500;

    char Cell(int state, int taxon) const {
        return cells[static_cast<std::size_t>(state) * taxa.size() +
                     static_cast<std::size_t>(taxon)];
    }
    // The key as the writer takes it, a whole file set with its own index or none (an index file
    // of its name is then removed with the writes); it refers to this key, which must outlive it.
    keyformat::KeyContent Document() const;
    // The key as the editor's open document: a new key, not yet saved (modified).
    void LoadInto(KeyDocument& document) const;
};

// The text cut to at most `most` bytes: at the last blank that leaves at least half of them
// (else within the word), blanks and the separators ",;:" before the cut removed, and an
// ellipsis (the Windows-1252 byte 0x85) in place of the rest. A text that fits is returned as
// it is.
std::string ShortenedText(const std::string& text, std::size_t most = ImportedKey::MaxText);

// The key's state texts of a character's states: "feature: state", at most MaxText bytes,
// the feature shortened first and the same way for every state (left out when no room is
// left for it). `firstShortened` is the first text that differs from its whole form, or "".
std::vector<std::string> FeatureStateTexts(const std::string& feature,
                                           const std::vector<std::string>& states,
                                           std::string& firstShortened);

// Writes the key's companion files into `folder` (with its final "/"), replacing files of the
// same names; a picture to copy that is already the file there is left as it is.
// keyformat::FileError when one cannot be read or written.
void WriteCompanionFiles(const std::vector<ImportedFile>& files, const std::string& folder);

}  // namespace kivoedit
