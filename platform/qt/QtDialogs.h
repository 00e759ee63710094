#pragma once

#include <QString>
#include <optional>
#include <string>

#include "platform/Dialogs.h"

class QWidget;

namespace platform {

// Message boxes and file dialogs of Qt. Texts are decoded from Windows-1252 to show them;
// chosen paths are returned in the file system's own bytes.
class QtDialogs : public Dialogs {
public:
    // Boxes open over `parent` (or the active window when it is null).
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    // A file dialog asked to start nowhere in particular starts in the folder of the last file
    // chosen through these dialogs, or in `folder` before any; without one, in the current
    // directory.
    void setDefaultFolder(const std::string& folder) { defaultFolder_ = folder; }
    // The user's documents folder (their home folder when it does not exist).
    static std::string DocumentsFolder();

    Answer Message(MessageKind kind, const std::string& text, MessageButtons buttons) override;
    Answer MessageWithCheckBox(MessageKind kind, const std::string& text, MessageButtons buttons,
                               const std::string& checkBox, bool& checked) override;
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
    std::optional<std::string> OpenFolder(const FileDialogRequest& request) override;

private:
    QString StartFolder(const std::string& initialPath) const;
    std::optional<std::string> Remember(std::optional<std::string> chosen);

    QWidget* parent_;
    std::string defaultFolder_;
    std::string lastFolder_;
};

}  // namespace platform
