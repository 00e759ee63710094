#include "platform/ScriptedDialogs.h"

namespace platform {

ScriptedDialogs::ScriptedDialogs() : previous_(&CurrentDialogs()) {
    SetDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs() {
    SetDialogs(previous_);
}

std::vector<std::string> ScriptedDialogs::texts() const {
    std::vector<std::string> result;
    for (const Shown& box : shown_) result.push_back(box.text);
    return result;
}

void ScriptedDialogs::Clear() {
    shown_.clear();
    fileRequests_.clear();
    answers_.clear();
    checkBoxes_.clear();
    openFiles_.clear();
    saveFiles_.clear();
    openFolders_.clear();
}

Answer ScriptedDialogs::Message(MessageKind kind, const std::string& text, MessageButtons buttons) {
    shown_.push_back({kind, text, buttons});
    if (answers_.empty()) return buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
    Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

Answer ScriptedDialogs::MessageWithCheckBox(MessageKind kind, const std::string& text,
                                            MessageButtons buttons, const std::string& checkBox,
                                            bool& checked) {
    const Answer answer = Message(kind, text, buttons);
    shown_.back().checkBox = checkBox;
    checked = !checkBoxes_.empty() && checkBoxes_.front();
    if (!checkBoxes_.empty()) checkBoxes_.pop_front();
    return answer;
}

namespace {
std::optional<std::string> Take(std::deque<std::optional<std::string>>& queue) {
    if (queue.empty()) return std::nullopt;
    auto path = queue.front();
    queue.pop_front();
    return path;
}
}  // namespace

std::optional<std::string> ScriptedDialogs::OpenFile(const FileDialogRequest& request) {
    fileRequests_.push_back(request);
    return Take(openFiles_);
}

std::optional<std::string> ScriptedDialogs::SaveFile(const FileDialogRequest& request) {
    fileRequests_.push_back(request);
    return Take(saveFiles_);
}

std::optional<std::string> ScriptedDialogs::OpenFolder(const FileDialogRequest& request) {
    fileRequests_.push_back(request);
    return Take(openFolders_);
}

}  // namespace platform
