#pragma once

#include <optional>
#include <string>
#include <vector>

// The one seam for everything the programs ask or tell the user in a box. Texts are the
// system's own 8-bit text (Windows-1252); the implementation decodes them to show them.
namespace platform {

enum class MessageKind { Information, Warning, Error, Confirmation };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct FileDialogRequest {
    std::string title;
    std::string filter;         // e.g. "KIVO keys (*.des)"
    std::string defaultSuffix;  // e.g. "des"
    std::string initialPath;    // folder or file to start from
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer Message(MessageKind kind, const std::string& text, MessageButtons buttons) = 0;
    // The same with a check box under the text (such as "Don't ask again"), unticked at
    // first; `checked` tells whether it was ticked when the box closed. Without a check box
    // of its own a service shows the plain message, and the box counts as unticked.
    virtual Answer MessageWithCheckBox(MessageKind kind, const std::string& text,
                                       MessageButtons buttons, const std::string& checkBox,
                                       bool& checked);
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
    // An existing folder; nothing when the user cancels (or the service has no such dialog).
    virtual std::optional<std::string> OpenFolder(const FileDialogRequest& /*request*/) {
        return std::nullopt;
    }
};

// The service the program uses; the programs install their Qt implementation at start-up,
// tests install a ScriptedDialogs. With none installed, every box answers as a closed box
// would (Cancel, or OK for an OK-only box) and no file is chosen.
Dialogs& CurrentDialogs();
void SetDialogs(Dialogs* dialogs);

// Shorthands.
Answer ShowMessage(MessageKind kind, const std::string& text,
                   MessageButtons buttons = MessageButtons::Ok);

}  // namespace platform
