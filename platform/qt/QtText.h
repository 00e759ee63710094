#pragma once

#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <optional>
#include <string>

#include "platform/Win1252.h"

// The program's 8-bit text (Windows-1252) and file paths (the file system's own bytes) as Qt
// strings, and back.
namespace platform {

inline QString ToQString(const std::string& win1252) {
    // A cell symbol or other one-byte text, as the data grid draws them by the million.
    if (win1252.size() == 1) {
        return QString(
            QChar(static_cast<char16_t>(Win1252ToUnicode(static_cast<unsigned char>(win1252[0])))));
    }
    return QString::fromStdString(Win1252ToUtf8(win1252));
}

// Nothing when the text holds a character that Windows-1252 has no byte for.
inline std::optional<std::string> FromQString(const QString& text) {
    return Utf8ToWin1252(text.toStdString());
}

// A message that may carry file paths: the file system's names are UTF-8, the key's texts are
// Windows-1252. A text that reads as UTF-8 with characters beyond ASCII is taken as UTF-8
// (Windows-1252 text almost never does); any other text as Windows-1252.
inline QString MessageToQString(const std::string& text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(QByteArrayView(text.data(), qsizetype(text.size())));
    if (!utf8.hasError()) return decoded;
    return ToQString(text);
}

// A translated text as the programs' messages carry it: Windows-1252, which holds every
// language of the catalogues; UTF-8 for a character it has no byte for.
inline std::string MessageText(const QString& text) {
    return FromQString(text).value_or(text.toStdString());
}

inline QString PathToQString(const std::string& path) {
    return QFile::decodeName(path.c_str());
}
inline std::string PathFromQString(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace platform
