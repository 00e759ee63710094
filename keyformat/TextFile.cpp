#include "keyformat/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "keyformat/FileError.h"

namespace keyformat {

int OpenRegularFile(const std::string& path, long long maxBytes, long long& size) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw FileError::FromErrno(path, errno);
    struct stat info {};
    const bool statFailed = ::fstat(fd, &info) != 0;
    if (statFailed || !S_ISREG(info.st_mode)) {
        // errno speaks only for a failed fstat; for a device or pipe it is stale.
        const int error = statFailed ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
        ::close(fd);
        if (error == 0) throw FileError(path, kNotARegularFile);
        throw FileError::FromErrno(path, error);
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        throw FileError::FromErrno(path, EFBIG);
    }
    size = static_cast<long long>(info.st_size);
    return fd;
}

std::string ReadTextFile(const std::string& path, long long maxBytes) {
    long long size = 0;
    const int fd = OpenRegularFile(path, maxBytes, size);
    std::string content(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    while (done < content.size()) {
        ssize_t got = ::read(fd, &content[done], content.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            int error = errno;
            ::close(fd);
            throw FileError::FromErrno(path, error);
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    content.resize(done);
    return content;
}

}  // namespace keyformat
