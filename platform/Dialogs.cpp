#include "platform/Dialogs.h"

namespace platform {

Answer Dialogs::MessageWithCheckBox(MessageKind kind, const std::string& text,
                                    MessageButtons buttons, const std::string&, bool& checked) {
    checked = false;
    return Message(kind, text, buttons);
}

namespace {

class ClosedDialogs : public Dialogs {
public:
    Answer Message(MessageKind, const std::string&, MessageButtons buttons) override {
        return buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
    }
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
};

ClosedDialogs closedDialogs;
Dialogs* current = &closedDialogs;

}  // namespace

Dialogs& CurrentDialogs() {
    return *current;
}

void SetDialogs(Dialogs* dialogs) {
    current = dialogs ? dialogs : &closedDialogs;
}

Answer ShowMessage(MessageKind kind, const std::string& text, MessageButtons buttons) {
    return current->Message(kind, text, buttons);
}

}  // namespace platform
