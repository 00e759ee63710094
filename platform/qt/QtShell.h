#pragma once

#include <string>

#include "platform/Shell.h"

namespace platform {

// Opens web addresses and files with the desktop's handlers (QDesktopServices); no command
// line is ever built, so nothing in the target can run as a command.
class QtShell : public Shell {
public:
    bool Open(const std::string& target) override;
};

// The URL for a target: an address with a scheme as it is, anything else as a local file
// (relative to the current directory). An empty URL when the target is neither.
std::string ShellUrl(const std::string& target);

}  // namespace platform
