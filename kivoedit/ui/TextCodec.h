#pragma once

#include <QString>
#include <optional>
#include <string>

// The editor's text is 8-bit Windows-1252 in the key and Unicode on screen; platform::ToQString
// and platform::FromQString convert it.
namespace kivoedit {

// Tells the user that `text` holds a character the key files cannot store.
void RefuseText(const QString& text);

// The text the user typed, as bytes; when it cannot be stored, the refusal is shown and
// nothing is returned.
std::optional<std::string> AcceptTyped(const QString& text);

}  // namespace kivoedit
