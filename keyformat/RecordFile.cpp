#include "keyformat/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "keyformat/FileError.h"
#include "keyformat/Translate.h"

namespace keyformat {

namespace {

// Closes the descriptor on every way out of Open.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Reads up to `size` bytes from the start of the file; fewer when it has become shorter.
std::vector<char> ReadPrefix(int fd, const std::string& path, std::size_t size) {
    std::vector<char> bytes(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, bytes.data() + done, size - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw FileError::FromErrno(path, errno);
        if (got == 0) break;  // shorter than fstat said: only what is there counts
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

}  // namespace

RecordFile::RecordFile(RecordFile&& other) noexcept {
    *this = std::move(other);
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        path_ = std::move(other.path_);
        recordSize_ = other.recordSize_;
        recordCount_ = other.recordCount_;
        loadedRecords_ = other.loadedRecords_;
        byteSize_ = other.byteSize_;
        bytes_ = std::move(other.bytes_);
        open_ = other.open_;
        other.Close();
    }
    return *this;
}

void RecordFile::Open(const std::string& path, int recordSize, long long recordsNeeded) {
    Close();
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) throw FileError::FromErrno(path, errno);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) throw FileError::FromErrno(path, errno);
    if (S_ISDIR(info.st_mode)) throw FileError::FromErrno(path, EISDIR);
    // Devices and pipes have no records; refuse them rather than block or read forever.
    if (!S_ISREG(info.st_mode)) throw FileError(path, Translate("FileError", kNotARegularFile));

    const long long size = static_cast<long long>(info.st_size);
    const long long fit = static_cast<long long>(kReadLimit) / recordSize;
    const long long most = static_cast<long long>(kNeededReadLimit) / recordSize;
    const long long wanted =
        std::min({size / recordSize, recordsNeeded < 0 ? fit : std::min(recordsNeeded, most)});
    bytes_ = ReadPrefix(file.fd, path, static_cast<std::size_t>(wanted * recordSize));
    path_ = path;
    recordSize_ = recordSize;
    byteSize_ = size;
    recordCount_ = size / recordSize;
    loadedRecords_ = static_cast<long long>(bytes_.size()) / recordSize;
    open_ = true;
}

void RecordFile::Close() {
    bytes_.clear();
    bytes_.shrink_to_fit();
    byteSize_ = 0;
    recordCount_ = 0;
    loadedRecords_ = 0;
    open_ = false;
}

const char* RecordFile::RecordData(long long index) const {
    if (!open_ || index < 0 || index >= loadedRecords_)
        throw FileError(path_, Translate("FileError", kReadPastEnd));
    return bytes_.data() + index * recordSize_;
}

void RecordFile::Read(long long index, char* buffer) const {
    std::memcpy(buffer, RecordData(index), static_cast<std::size_t>(recordSize_));
}

}  // namespace keyformat
