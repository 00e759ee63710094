#include "keyformat/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <istream>

#include "keyformat/FileError.h"
#include "keyformat/Translate.h"

namespace keyformat {

namespace {

// Reads up to `size` bytes; 0 at the end of the file. FileError on failure.
std::size_t ReadSome(int fd, const std::string& path, char* into, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd, into, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throw FileError::FromErrno(path, errno);
    }
}

constexpr std::size_t kLineBufferBytes = 64 * 1024;

}  // namespace

int OpenRegularFile(const std::string& path, long long maxBytes, long long& size) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw FileError::FromErrno(path, errno);
    struct stat info {};
    const bool statFailed = ::fstat(fd, &info) != 0;
    if (statFailed || !S_ISREG(info.st_mode)) {
        // errno speaks only for a failed fstat; for a device or pipe it is stale.
        const int error = statFailed ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
        ::close(fd);
        if (error == 0) throw FileError(path, Translate("FileError", kNotARegularFile));
        throw FileError::FromErrno(path, error);
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        throw FileError::FromErrno(path, EFBIG);
    }
    size = static_cast<long long>(info.st_size);
    return fd;
}

std::string TextFileRefusal(const std::string& path, long long maxBytes) {
    try {
        long long size = 0;
        ::close(OpenRegularFile(path, maxBytes, size));
        return std::string();
    } catch (const FileError& error) {
        return error.description();
    }
}

std::string ReadTextFile(const std::string& path, long long maxBytes) {
    long long size = 0;
    const int fd = OpenRegularFile(path, maxBytes, size);
    std::string content(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    try {
        while (done < content.size()) {
            const std::size_t got = ReadSome(fd, path, &content[done], content.size() - done);
            if (got == 0) break;
            done += got;
        }
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    content.resize(done);
    return content;
}

TextLineReader::TextLineReader(const std::string& path, long long maxBytes)
    : path_(path), maxBytes_(maxBytes) {
    long long size = 0;
    fd_ = OpenRegularFile(path, maxBytes, size);
    buffer_.resize(static_cast<std::size_t>(
        std::min<long long>(static_cast<long long>(kLineBufferBytes), size + 1)));
}

TextLineReader::TextLineReader(std::istream& stream, const std::string& path, long long maxBytes)
    : path_(path), maxBytes_(maxBytes), stream_(&stream), buffer_(kLineBufferBytes) {}

TextLineReader::~TextLineReader() {
    if (fd_ >= 0) ::close(fd_);
}

bool TextLineReader::Fill() {
    if (ended_) return false;
    std::size_t got = 0;
    if (stream_ != nullptr) {
        stream_->read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        got = static_cast<std::size_t>(stream_->gcount());
        if (stream_->bad()) throw FileError::FromErrno(path_, EIO);
    } else {
        got = ReadSome(fd_, path_, buffer_.data(), buffer_.size());
    }
    bytesRead_ += static_cast<long long>(got);
    // A file that grew since it was measured is still held to the cap.
    if (bytesRead_ > maxBytes_) throw FileError::FromErrno(path_, EFBIG);
    at_ = 0;
    end_ = got;
    ended_ = got == 0;
    return !ended_;
}

bool TextLineReader::Next(std::string& line) {
    line.clear();
    for (;;) {
        if (at_ == end_ && !Fill()) {
            if (line.empty()) return false;
            ++lines_;
            return true;
        }
        if (skipLineFeed_) {
            skipLineFeed_ = false;
            if (buffer_[at_] == '\n') {
                ++at_;
                continue;
            }
        }
        const char* start = buffer_.data() + at_;
        const char* stop = buffer_.data() + end_;
        const char* p = start;
        while (p != stop && *p != '\n' && *p != '\r') ++p;
        line.append(start, p);
        at_ = static_cast<std::size_t>(p - buffer_.data());
        if (p == stop) continue;
        skipLineFeed_ = *p == '\r';
        ++at_;
        ++lines_;
        return true;
    }
}

}  // namespace keyformat
