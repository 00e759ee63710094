#include "RecordFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "FileError.h"

namespace keyformat {

RecordFile::RecordFile(RecordFile&& other) noexcept { *this = std::move(other); }

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        Close();
        path_ = std::move(other.path_);
        recordSize_ = other.recordSize_;
        recordCount_ = other.recordCount_;
        size_ = other.size_;
        data_ = other.data_;
        copy_ = std::move(other.copy_);  // the buffer moves with its bytes: data_ stays valid
        open_ = other.open_;
        other.data_ = nullptr;
        other.size_ = 0;
        other.recordCount_ = 0;
        other.open_ = false;
    }
    return *this;
}

RecordFile::~RecordFile() { Close(); }

void RecordFile::Open(const std::string& path, int recordSize) {
    Close();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw FileError::FromErrno(path, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        int error = errno;
        ::close(fd);
        throw FileError::FromErrno(path, error);
    }
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        throw FileError::FromErrno(path, EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        // Devices and pipes have no records; refuse them rather than block or read forever.
        ::close(fd);
        throw FileError::FromErrno(path, EINVAL);
    }
    std::size_t size = static_cast<std::size_t>(info.st_size);
    const char* data = nullptr;
    if (size > 0 && size <= kCopyLimit) {
        // Read whole: a mapping of a file that is cut short later faults with SIGBUS.
        std::vector<char> bytes(size);
        std::size_t done = 0;
        while (done < size) {
            const ssize_t got = ::read(fd, bytes.data() + done, size - done);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                const int error = errno;
                ::close(fd);
                throw FileError::FromErrno(path, error);
            }
            if (got == 0) break;  // shorter than fstat said: only what is there counts
            done += static_cast<std::size_t>(got);
        }
        bytes.resize(done);
        size = done;
        copy_ = std::move(bytes);
        data = done > 0 ? copy_.data() : nullptr;
    } else if (size > 0) {
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped == MAP_FAILED) {
            int error = errno;
            ::close(fd);
            throw FileError::FromErrno(path, error);
        }
        data = static_cast<const char*>(mapped);
    }
    ::close(fd);
    path_ = path;
    recordSize_ = recordSize;
    size_ = size;
    data_ = data;
    recordCount_ = static_cast<long long>(size / static_cast<std::size_t>(recordSize));
    open_ = true;
}

void RecordFile::Close() {
    if (data_ != nullptr && copy_.empty()) ::munmap(const_cast<char*>(data_), size_);
    copy_.clear();
    copy_.shrink_to_fit();
    data_ = nullptr;
    size_ = 0;
    recordCount_ = 0;
    open_ = false;
}

const char* RecordFile::RecordData(long long index) const {
    if (!open_ || index < 0 || index >= recordCount_) throw FileError(path_, kReadPastEnd);
    return data_ + index * recordSize_;
}

void RecordFile::Read(long long index, char* buffer) const {
    std::memcpy(buffer, RecordData(index), static_cast<std::size_t>(recordSize_));
}

}  // namespace keyformat
