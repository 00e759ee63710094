#pragma once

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

    Answer Message(MessageKind kind, const std::string& text, MessageButtons buttons) override;
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;

private:
    QWidget* parent_;
};

}  // namespace platform
