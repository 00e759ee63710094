#include "kivoedit/model/TaxonNameMeaning.h"

#include "platform/KeyReference.h"

namespace kivoedit {

namespace {

CompanionState StateOf(const std::string& folder, const std::string& reference,
                       std::initializer_list<std::string> files) {
    if (!keyref::StaysInFolder(reference)) return CompanionState::OutsideFolder;
    if (folder.empty()) return CompanionState::NoFolder;
    // A link that leads out of the folder counts as outside, as the programs refuse it.
    bool outside = false;
    for (const std::string& file : files) {
        const keyref::Lookup status = keyref::Locate(folder, file).status;
        if (status == keyref::Lookup::Found) return CompanionState::Found;
        outside |= status == keyref::Lookup::Outside;
    }
    return outside ? CompanionState::OutsideFolder : CompanionState::Missing;
}

}  // namespace

CompanionState NotesFileState(const std::string& folder, const std::string& reference) {
    return StateOf(folder, reference, {reference});
}

CompanionState PictureState(const std::string& folder, const std::string& reference) {
    return StateOf(
        folder, reference,
        {keyref::ImageFileName(reference), keyref::NumberedFileName(reference, 1, ".GIF", false)});
}

TaxonNameMeaning ReadTaxonName(const std::string& text, const std::string& folder) {
    TaxonNameMeaning meaning;
    meaning.parts = keyformat::SplitTaxonText(text);
    if (meaning.parts.hasImage) meaning.picture = PictureState(folder, meaning.parts.image);
    if (meaning.parts.hasNotes) meaning.notes = NotesFileState(folder, meaning.parts.notes);
    return meaning;
}

}  // namespace kivoedit
