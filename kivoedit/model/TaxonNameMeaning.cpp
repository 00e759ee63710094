#include "kivoedit/model/TaxonNameMeaning.h"

#include "platform/KeyReference.h"

namespace kivoedit {

namespace {

// The first of `files` found inside the folder, with its place among them in `which`.
CompanionFile Find(const std::string& folder, const std::string& reference,
                   std::initializer_list<std::string> files, int* which = nullptr) {
    if (!keyref::StaysInFolder(reference)) return {CompanionState::OutsideFolder, "", false};
    if (folder.empty()) return {CompanionState::NoFolder, "", false};
    // A link that leads out of the folder counts as outside, as the programs refuse it.
    bool outside = false;
    int at = 0;
    for (const std::string& file : files) {
        keyref::Located located = keyref::Locate(folder, file);
        if (located.status == keyref::Lookup::Found) {
            if (which != nullptr) *which = at;
            return {CompanionState::Found, std::move(located.path), false};
        }
        outside |= located.status == keyref::Lookup::Outside;
        ++at;
    }
    return {outside ? CompanionState::OutsideFolder : CompanionState::Missing, "", false};
}

}  // namespace

CompanionFile FindNotesFile(const std::string& folder, const std::string& reference) {
    return Find(folder, reference, {reference});
}

CompanionFile FindPicture(const std::string& folder, const std::string& reference) {
    int which = -1;
    CompanionFile found = Find(
        folder, reference,
        {keyref::ImageFileName(reference), keyref::NumberedFileName(reference, 1, ".GIF", false),
         keyref::NumberedFileName(reference, 1, ".JPG", true)},
        &which);
    found.isJpeg = which == 0;
    return found;
}

CompanionState NotesFileState(const std::string& folder, const std::string& reference) {
    return FindNotesFile(folder, reference).state;
}

CompanionState PictureState(const std::string& folder, const std::string& reference) {
    return FindPicture(folder, reference).state;
}

TaxonNameMeaning ReadTaxonName(const std::string& text, const std::string& folder) {
    TaxonNameMeaning meaning;
    meaning.parts = keyformat::SplitTaxonText(text);
    if (meaning.parts.hasImage) meaning.picture = PictureState(folder, meaning.parts.image);
    if (meaning.parts.hasNotes) meaning.notes = NotesFileState(folder, meaning.parts.notes);
    return meaning;
}

}  // namespace kivoedit
