#pragma once

#include <string>

namespace platform {

// The desktop's handlers for web addresses and documents.
class Shell {
public:
    virtual ~Shell() = default;
    // Opens a URL, or a path as a local file; false when the desktop cannot.
    virtual bool Open(const std::string& target) = 0;
};

}  // namespace platform
