#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace platform {

// Dialogs for tests: answers are queued in advance, and every box shown is recorded with its
// kind, exact text and buttons. A box with no queued answer gets the closed-box answer.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        MessageKind kind;
        std::string text;
        MessageButtons buttons;
        std::string checkBox = {};  // the caption of its check box; empty for a plain message
    };

    // Installs itself as the current service for its lifetime.
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void QueueAnswer(Answer answer) { answers_.push_back(answer); }
    // Whether the check box of the next box that has one is ticked when it closes.
    void QueueCheckBox(bool ticked) { checkBoxes_.push_back(ticked); }
    void QueueOpenFile(std::optional<std::string> path) { openFiles_.push_back(std::move(path)); }
    void QueueSaveFile(std::optional<std::string> path) { saveFiles_.push_back(std::move(path)); }
    void QueueOpenFolder(std::optional<std::string> path) {
        openFolders_.push_back(std::move(path));
    }

    const std::vector<Shown>& shown() const { return shown_; }
    std::vector<std::string> texts() const;
    const std::vector<FileDialogRequest>& fileRequests() const { return fileRequests_; }
    void Clear();

    Answer Message(MessageKind kind, const std::string& text, MessageButtons buttons) override;
    Answer MessageWithCheckBox(MessageKind kind, const std::string& text, MessageButtons buttons,
                               const std::string& checkBox, bool& checked) override;
    std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
    std::optional<std::string> OpenFolder(const FileDialogRequest& request) override;

private:
    std::deque<Answer> answers_;
    std::deque<bool> checkBoxes_;
    std::deque<std::optional<std::string>> openFiles_;
    std::deque<std::optional<std::string>> saveFiles_;
    std::deque<std::optional<std::string>> openFolders_;
    std::vector<Shown> shown_;
    std::vector<FileDialogRequest> fileRequests_;
    Dialogs* previous_;
};

}  // namespace platform
