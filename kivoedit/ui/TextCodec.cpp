#include "kivoedit/ui/TextCodec.h"

#include <QCoreApplication>
#include <QList>
#include <cstdio>

#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "platform/qt/QtText.h"

namespace kivoedit {

void RefuseText(const QString& text) {
    // The boxes show 8-bit text, which cannot hold the character itself: it is named by its
    // Unicode number.
    char32_t offending = 0;
    for (char32_t c : text.toUcs4()) {
        if (!platform::UnicodeToWin1252(c)) {
            offending = c;
            break;
        }
    }
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(offending));
    platform::ShowMessage(
        platform::MessageKind::Error,
        platform::MessageText(QCoreApplication::translate(
                                  "TextCodec",
                                  "The text holds the character %1, which a KIVO key cannot "
                                  "store: key files hold only the characters of the Windows-1252 "
                                  "(Western European) character set. The text was not changed.")
                                  .arg(QString::fromLatin1(number))));
}

std::optional<std::string> AcceptTyped(const QString& text) {
    auto bytes = platform::FromQString(text);
    if (!bytes) RefuseText(text);
    return bytes;
}

}  // namespace kivoedit
