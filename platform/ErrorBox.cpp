#include "platform/ErrorBox.h"

#include "platform/Dialogs.h"

namespace platform {

void ReportFileError(const keyformat::FileError& error) {
    ShowMessage(MessageKind::Error, error.what(), MessageButtons::Ok);
}

void RunCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const keyformat::FileError& error) {
        ReportFileError(error);
    }
}

}  // namespace platform
