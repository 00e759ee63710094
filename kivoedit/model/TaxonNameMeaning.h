#pragma once

#include <string>

#include "keyformat/Text.h"

// What a taxon's text will mean to the programs once its separators are read: "/" starts the
// common name, "|" the picture reference, ">" the notes file. The editor shows it beside the
// edit box, so that a separator typed by accident is seen at once.
namespace kivoedit {

// Where a notes or picture reference leads.
enum class CompanionState { Found, Missing, OutsideFolder, NoFolder };

struct TaxonNameMeaning {
    keyformat::TaxonParts parts;
    CompanionState picture = CompanionState::Found;  // when parts.hasImage
    CompanionState notes = CompanionState::Found;    // when parts.hasNotes
    bool HasSeparator() const { return parts.hasCommon || parts.hasImage || parts.hasNotes; }
};

// Reads `text`, looking for its companion files in `folder` ("" when the key has none yet).
TaxonNameMeaning ReadTaxonName(const std::string& text, const std::string& folder);

// A notes file, and a picture (REFERENCE.JPG raised, or the series' reference01.GIF or
// REFERENCE01.JPG), as found from `folder`.
CompanionState NotesFileState(const std::string& folder, const std::string& reference);
CompanionState PictureState(const std::string& folder, const std::string& reference);

// The same, with the path of what was found.
struct CompanionFile {
    CompanionState state = CompanionState::Missing;
    std::string path;     // when Found
    bool isJpeg = false;  // when Found: the path is REFERENCE.JPG, not a series' first
};
CompanionFile FindNotesFile(const std::string& folder, const std::string& reference);
CompanionFile FindPicture(const std::string& folder, const std::string& reference);

}  // namespace kivoedit
