#pragma once

#include <QString>
#include <vector>

// The languages the programs speak and the catalogues that make them speak one: the programs'
// own (kivo_LANG.qm, built into the programs) and Qt's (the standard buttons and dialogs,
// from Debian's qt6-translations-l10n).
namespace translations {

struct Language {
    const char* code;  // the catalogue's suffix ("de", "pt_BR"); empty for the system's language
    const char* name;  // as its speakers write it; the system's entry is translated by the caller
};

// System first, then English and the languages with a catalogue.
const std::vector<Language>& Languages();

// Loads and installs the translators for `code` ("" follows the system's locale). English, or
// a language without a catalogue, installs none, so the source texts show. Answers the
// language whose catalogue was installed ("" for none). Installing again replaces the
// translators of the last call.
QString InstallTranslations(const QString& code);

// Removes the translators that InstallTranslations installed: the source texts show again.
void RemoveTranslations();

}  // namespace translations
