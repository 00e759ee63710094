#pragma once

#include <functional>

#include "keyformat/FileError.h"

namespace platform {

// The error box of a file error that no operation caught: the file's name and the system's
// description, with an OK button. The program goes on running.
void ReportFileError(const keyformat::FileError& error);

// Runs a user command; a file error that escapes it is reported and the command abandoned.
void RunCommand(const std::function<void()>& command);

}  // namespace platform
