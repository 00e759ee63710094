#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace keyformat {

// A file of fixed-size records numbered from 0, with no header. A partial record at the end
// is not counted. The file is read into memory when opened (mapped, when it is larger than any
// key's file can be), so a record read costs a copy, not a system call, and a file changed or
// cut short on disk while it is open is still read as it was; reading a record that does not
// exist raises FileError as a short read of the file would.
class RecordFile {
public:
    // Files up to this size are read whole; a key's largest file is a few megabytes.
    static constexpr std::size_t kCopyLimit = 64u * 1024 * 1024;

    RecordFile() = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    ~RecordFile();

    // Opens the file for reading; raises FileError (name and system description) on failure,
    // a directory among them.
    void Open(const std::string& path, int recordSize);
    void Close();

    bool isOpen() const { return open_; }
    const std::string& path() const { return path_; }
    int recordSize() const { return recordSize_; }
    long long recordCount() const { return recordCount_; }
    long long byteSize() const { return static_cast<long long>(size_); }

    // Copies record `index` into `buffer` (recordSize bytes); FileError past the end.
    void Read(long long index, char* buffer) const;
    // The record's bytes in place; valid until Close. FileError past the end.
    const char* RecordData(long long index) const;

private:
    std::string path_;
    int recordSize_ = 0;
    long long recordCount_ = 0;
    std::size_t size_ = 0;
    const char* data_ = nullptr;
    std::vector<char> copy_;  // the file's bytes, unless it is mapped
    bool open_ = false;
};

}  // namespace keyformat
