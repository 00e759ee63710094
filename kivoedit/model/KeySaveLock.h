#pragma once

#include <string>

namespace kivoedit {

// The advisory lock that serialises the saves of one key: an exclusive flock on a hidden file
// beside the key's files, ".NAME.kivo-lock" (NAME in lower case, so that OAK.DES and oak.des
// share it). It is held from construction to destruction, and the lock file is removed when it
// is let go; a save that locked the file just as it was removed sees that its file no longer
// has the name and takes the lock anew.
class KeySaveLock {
public:
    // How long a save waits for another save of the same key to finish.
    static constexpr int kDefaultWaitMilliseconds = 3000;

    // Takes the lock of the key `baseName` in `folder`, waiting up to `waitMilliseconds`.
    // Raises keyformat::FileError naming `reportedFile` (the key's title file) when the lock
    // file cannot be created, or with kKeyBusyDescription when the wait runs out.
    KeySaveLock(const std::string& folder, const std::string& baseName,
                const std::string& reportedFile, int waitMilliseconds = kDefaultWaitMilliseconds);
    ~KeySaveLock();
    KeySaveLock(const KeySaveLock&) = delete;
    KeySaveLock& operator=(const KeySaveLock&) = delete;

    static std::string LockPath(const std::string& folder, const std::string& baseName);

private:
    std::string path_;
    int fd_ = -1;
};

extern const char* const kKeyBusyDescription;

}  // namespace kivoedit
