#pragma once

#include <functional>
#include <string>

namespace platform {

// The desktop's handlers for web addresses and documents.
class Shell {
public:
    virtual ~Shell() = default;
    // Opens a URL, or a path as a local file; false when the desktop cannot.
    virtual bool Open(const std::string& target) = 0;
    // Opens it and calls `failed` when it could not be opened, at once or once the desktop's
    // opener has ended with a failure (on the user-interface thread). By default as Open.
    virtual void OpenOrReport(const std::string& target, const std::function<void()>& failed) {
        if (!Open(target)) failed();
    }
};

}  // namespace platform
