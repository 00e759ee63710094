#pragma once

#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace kivokey {

// The dialog service of the tool: no box ever opens. Every message is collected in order;
// a question is answered Yes (the size guards of the derived lists go ahead), and no file
// is ever chosen. Installs itself for its lifetime.
class CollectingDialogs : public platform::Dialogs {
public:
    CollectingDialogs();
    ~CollectingDialogs() override;

    platform::Answer Message(platform::MessageKind kind, const std::string& text,
                             platform::MessageButtons buttons) override;
    std::optional<std::string> OpenFile(const platform::FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFile(const platform::FileDialogRequest&) override { return {}; }

    // The messages shown since the last call, and forgets them.
    std::vector<std::string> Take();
    const std::vector<std::string>& messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
    platform::Dialogs* previous_;
};

}  // namespace kivokey
