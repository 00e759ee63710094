#pragma once

#include <functional>
#include <string>
#include <vector>

// The language of kivokey's human messages, chosen from the environment as a command-line
// program chooses it: the first of LC_ALL, LC_MESSAGES and LANG that is set names the locale;
// the C (or POSIX) locale keeps the English source texts; otherwise LANGUAGE, a list of
// languages separated by ":", comes first. JSON fields, key texts and file contents are never
// translated.
namespace kivokey {

using Environment = std::function<const char*(const char* name)>;

// The locales to try, first choice first, without codeset or modifier ("de_DE", "fr"); none
// for the C locale.
std::vector<std::string> MessageLocales(const Environment& environment);

// Whether the locale's codeset is UTF-8: the messages are then printed in UTF-8, otherwise in
// Windows-1252 as the key's texts are.
bool LocaleSpeaksUtf8(const Environment& environment);

// Installs the catalogue of the first locale that has one as the translator of the messages;
// answers its language ("" for none: the English texts show). Needs no QCoreApplication.
std::string InstallMessageLanguage(const Environment& environment);

}  // namespace kivokey
