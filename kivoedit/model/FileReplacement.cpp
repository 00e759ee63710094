#include "kivoedit/model/FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "keyformat/FileError.h"
#include "keyformat/TextFile.h"
#include "platform/Files.h"

namespace kivoedit {

namespace {

using keyformat::FileError;

// One file on its way: the target on disk, its temporary and the second name that keeps the
// old file reachable until the save has succeeded.
struct Pending {
    std::string target;
    const std::string* bytes = nullptr;
    bool existed = false;
    bool remove = false;  // the target goes instead of being replaced
    mode_t mode = 0;
    std::string temporary;
    std::string backup;
    bool replaced = false;
};

// A name in the target's folder that no file has yet: ".NAME.kivo-ROLE-PID-N", hidden and
// plainly not a key file.
std::string SideName(const std::string& target, const char* role, int attempt) {
    static unsigned counter = 0;
    return platform::FolderOf(target) + "." + platform::NameOf(target) + ".kivo-" + role + "-" +
           std::to_string(::getpid()) + "-" + std::to_string(++counter + attempt);
}

// Creates a new file beside `target` holding `bytes`, flushed to the disk; returns its name.
// FileError (naming `target`) on failure, with nothing left behind.
std::string WriteSideFile(SaveFileSystem& files, const std::string& target, const char* role,
                          const std::string& bytes, mode_t mode) {
    std::string path;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        path = SideName(target, role, attempt);
        fd = files.CreateNew(path);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) throw FileError::FromErrno(target, errno);
    auto fail = [&](int error) {
        files.Close(fd);
        files.Remove(path);
        return FileError::FromErrno(target, error);
    };
    if (mode != 0 && ::fchmod(fd, mode) != 0) throw fail(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        long wrote = files.Write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) throw fail(errno);
        if (wrote == 0) throw fail(EIO);
        done += static_cast<std::size_t>(wrote);
    }
    // A file system that cannot flush (EINVAL) has nothing more to flush.
    if (files.Sync(fd) != 0 && errno != EINVAL) throw fail(errno);
    if (files.Close(fd) != 0) {
        int error = errno;
        files.Remove(path);
        throw FileError::FromErrno(target, error);
    }
    return path;
}

// Keeps the old file under a second name: a hard link where the file system has them, else a
// copy of its bytes.
std::string KeepOldFile(SaveFileSystem& files, const Pending& file) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = SideName(file.target, "old", attempt);
        if (files.Link(file.target, path) == 0) return path;
        if (errno != EEXIST) break;
    }
    std::string old = keyformat::ReadTextFile(file.target, 1LL << 40);
    return WriteSideFile(files, file.target, "old", old, file.mode);
}

// Removes a target whose old file is kept under its second name.
void RemoveTarget(SaveFileSystem& files, const Pending& file) {
    files.Remove(file.target);
    struct stat info {};
    if (::lstat(file.target.c_str(), &info) == 0) throw FileError::FromErrno(file.target, EACCES);
}

void SyncFolder(const std::string& target) {
    std::string folder = platform::FolderOf(target);
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void PutBack(SaveFileSystem& files, std::vector<Pending>& pending) {
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        if (it->replaced) {
            if (!it->backup.empty() && files.Replace(it->backup, it->target))
                it->backup.clear();
            else if (!it->existed)
                files.Remove(it->target);
        }
        if (!it->temporary.empty()) files.Remove(it->temporary);
        if (!it->backup.empty()) files.Remove(it->backup);
    }
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The process that made a side file of `target` named `entry` (".NAME.kivo-ROLE-PID-N", NAME
// in any letter case), or 0 when `entry` is no such file.
long SideFileOwner(const std::string& entry, const std::string& target) {
    const std::string name = platform::NameOf(target);
    if (entry.size() < name.size() + 2 || entry[0] != '.') return 0;
    if (!SameIgnoringCase(entry.substr(1, name.size()), name)) return 0;
    std::string rest = entry.substr(1 + name.size());
    for (const char* role : {".kivo-new-", ".kivo-old-"}) {
        if (rest.compare(0, std::strlen(role), role) != 0) continue;
        rest = rest.substr(std::strlen(role));
        const std::size_t dash = rest.find('-');
        if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size()) return 0;
        const std::string pid = rest.substr(0, dash), number = rest.substr(dash + 1);
        const auto digits = [](const std::string& text) {
            return text.size() <= 9 && std::all_of(text.begin(), text.end(), ::isdigit);
        };
        return digits(pid) && digits(number) ? std::stol(pid) : 0;
    }
    return 0;
}

// Removes the side files of `target` left by saves whose process is gone (killed in the middle
// of a save). A live process's files are its own save's, and are left alone.
void RemoveStaleSideFiles(SaveFileSystem& files, const std::string& target) {
    const std::string folder = platform::FolderOf(target);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const long owner = SideFileOwner(entry->d_name, target);
        if (owner > 0 && ::kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH)
            stale.push_back(folder + entry->d_name);
    }
    ::closedir(dir);
    for (const std::string& path : stale) files.Remove(path);
}

}  // namespace

void ReplaceFilesTogether(const std::vector<NewFile>& newFiles, SaveFileSystem& files) {
    std::vector<Pending> pending;
    pending.reserve(newFiles.size());
    for (const NewFile& file : newFiles) {
        Pending p;
        p.target = platform::PathForWriting(file.path);
        p.bytes = &file.bytes;
        p.remove = file.remove;
        struct stat info {};
        const bool exists = ::stat(p.target.c_str(), &info) == 0;
        if (p.remove && !exists) continue;
        if (exists) {
            if (S_ISDIR(info.st_mode)) throw FileError::FromErrno(p.target, EISDIR);
            // A file the user has made read-only is not replaced behind their back.
            // (No write bit at all counts as read-only also for a user whom access() lets by.)
            if (::access(p.target.c_str(), W_OK) != 0) throw FileError::FromErrno(p.target, errno);
            if ((info.st_mode & 0222) == 0) throw FileError::FromErrno(p.target, EACCES);
            p.existed = true;
            p.mode = info.st_mode & 07777;
        }
        pending.push_back(std::move(p));
    }
    for (const Pending& p : pending) RemoveStaleSideFiles(files, p.target);
    try {
        for (Pending& p : pending) {
            if (!p.remove) p.temporary = WriteSideFile(files, p.target, "new", *p.bytes, p.mode);
        }
        for (Pending& p : pending) {
            if (p.existed) p.backup = KeepOldFile(files, p);
        }
        for (Pending& p : pending) {
            if (p.remove)
                RemoveTarget(files, p);
            else if (!files.Replace(p.temporary, p.target))
                throw FileError::FromErrno(p.target, errno);
            p.temporary.clear();
            p.replaced = true;
        }
    } catch (...) {
        PutBack(files, pending);
        throw;
    }
    for (Pending& p : pending) {
        if (!p.backup.empty()) files.Remove(p.backup);
    }
    if (!pending.empty()) SyncFolder(pending.front().target);
}

}  // namespace kivoedit
