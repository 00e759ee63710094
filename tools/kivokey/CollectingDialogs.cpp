#include "tools/kivokey/CollectingDialogs.h"

namespace kivokey {

CollectingDialogs::CollectingDialogs() : previous_(&platform::CurrentDialogs()) {
    platform::SetDialogs(this);
}

CollectingDialogs::~CollectingDialogs() {
    platform::SetDialogs(previous_);
}

platform::Answer CollectingDialogs::Message(platform::MessageKind, const std::string& text,
                                            platform::MessageButtons buttons) {
    messages_.push_back(text);
    return buttons == platform::MessageButtons::Ok ? platform::Answer::Ok : platform::Answer::Yes;
}

std::vector<std::string> CollectingDialogs::Take() {
    std::vector<std::string> taken;
    taken.swap(messages_);
    return taken;
}

}  // namespace kivokey
