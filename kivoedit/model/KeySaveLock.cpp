#include "kivoedit/model/KeySaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "keyformat/FileError.h"
#include "keyformat/Text.h"
#include "platform/Translate.h"

namespace kivoedit {

const char* const kKeyBusyDescription = KIVO_TRANSLATE_NOOP(
    "KeySaveLock",
    "another save of this key is under way and did not finish in time; nothing was written");

std::string KeySaveLock::LockPath(const std::string& folder, const std::string& baseName) {
    const std::string lower = keyformat::AsciiLower(baseName);
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    return base + "." + lower + ".kivo-lock";
}

namespace {

// True when `fd` is the file that `path` names now.
bool StillNamed(int fd, const std::string& path) {
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// What stands in the place of the lock file when it cannot be opened as one: a link (which a
// save never follows) or a folder. "" for any other failure.
std::string LockInTheWay(const std::string& path, int error) {
    struct stat info {};
    if ((error != ELOOP && error != EISDIR) || ::lstat(path.c_str(), &info) != 0) return "";
    const std::string what =
        S_ISLNK(info.st_mode)   ? platform::Translate("KeySaveLock", "a symbolic link")
        : S_ISDIR(info.st_mode) ? platform::Translate("KeySaveLock", "a folder")
                                : platform::Translate("KeySaveLock", "not a plain file");
    return platform::Arg(platform::Translate("KeySaveLock",
                                             "the save's lock file is %1, which a save never "
                                             "uses; nothing was written (remove it and save "
                                             "again)"),
                         what);
}

}  // namespace

KeySaveLock::KeySaveLock(const std::string& folder, const std::string& baseName,
                         const std::string& reportedFile, int waitMilliseconds)
    : path_(LockPath(folder, baseName)) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    while (true) {
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd_ < 0) {
            const int error = errno;
            const std::string inTheWay = LockInTheWay(path_, error);
            if (!inTheWay.empty()) throw keyformat::FileError(path_, inTheWay);
            throw keyformat::FileError::FromErrno(reportedFile, error);
        }
        const int error = ::flock(fd_, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
        if (error == 0 && StillNamed(fd_, path_)) return;
        ::close(fd_);
        fd_ = -1;
        if (error != 0 && error != EWOULDBLOCK && error != EINTR) {
            throw keyformat::FileError::FromErrno(reportedFile, error);
        }
        if (error != 0 && std::chrono::steady_clock::now() >= deadline) {
            throw keyformat::FileError(reportedFile,
                                       platform::Translate("KeySaveLock", kKeyBusyDescription));
        }
        if (error != 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

KeySaveLock::~KeySaveLock() {
    // Removed while still held, so that no other save can have locked this file meanwhile.
    ::unlink(path_.c_str());
    ::close(fd_);
}

}  // namespace kivoedit
