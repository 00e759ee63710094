#pragma once

#include <QFile>
#include <QString>
#include <optional>
#include <string>

#include "platform/Win1252.h"

// The program's 8-bit text (Windows-1252) and file paths (the file system's own bytes) as Qt
// strings, and back.
namespace platform {

inline QString ToQString(const std::string& win1252) {
    return QString::fromStdString(Win1252ToUtf8(win1252));
}

// Nothing when the text holds a character that Windows-1252 has no byte for.
inline std::optional<std::string> FromQString(const QString& text) {
    return Utf8ToWin1252(text.toStdString());
}

inline QString PathToQString(const std::string& path) { return QFile::decodeName(path.c_str()); }
inline std::string PathFromQString(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace platform
