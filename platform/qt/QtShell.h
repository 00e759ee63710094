#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "platform/Shell.h"

namespace platform {

// Opens web addresses and files with the desktop's handlers; no command line is ever built,
// so nothing in the target can run as a command. OpenOrReport runs the desktop's opener
// (xdg-open, or `opener` for tests) as a program with the URL as its one argument and watches
// it to its end, since a started opener may still find no program to open the URL with; the
// opener's chatter on its output is not passed on. Without the opener it falls back to
// QDesktopServices, as Open does.
class QtShell : public QObject, public Shell {
    Q_OBJECT
public:
    explicit QtShell(QString opener = QStringLiteral("xdg-open")) : opener_(std::move(opener)) {}
    bool Open(const std::string& target) override;
    void OpenOrReport(const std::string& target, const std::function<void()>& failed) override;

private:
    QString opener_;
};

// The URL for a target: an address with a scheme as it is, anything else as a local file
// (relative to the current directory). An empty URL when the target is neither.
std::string ShellUrl(const std::string& target);

}  // namespace platform
