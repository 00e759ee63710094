#include "kivoedit/model/TaxonNameMeaning.h"

#include "platform/KeyReference.h"

namespace kivoedit {

namespace {

CompanionState StateOf(const std::string& folder, const std::string& reference,
                       std::initializer_list<std::string> files) {
    if (!keyref::StaysInFolder(reference)) return CompanionState::OutsideFolder;
    if (folder.empty()) return CompanionState::NoFolder;
    for (const std::string& file : files) {
        if (keyref::Resolve(folder, file)) return CompanionState::Found;
    }
    return CompanionState::Missing;
}

}  // namespace

CompanionState NotesFileState(const std::string& folder, const std::string& reference) {
    return StateOf(folder, reference, {reference});
}

CompanionState PictureState(const std::string& folder, const std::string& reference) {
    return StateOf(folder, reference,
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
