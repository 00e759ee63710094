#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace keyformat {

// A file of fixed-size records numbered from 0, with no header. A partial record at the end
// is not counted. The records a caller needs are copied into memory when the file is opened,
// never mapped: a record read costs a copy, not a system call, and a file changed or cut short
// on disk while it is open is still read as it was. The record count is the file's size when
// it was opened, so a file far larger than any key's still counts as too large without being
// read; reading a record that was not read in (past the end, past the records asked for, or
// gone when the file was read) raises FileError as a short read of the file would.
class RecordFile {
public:
    // The most bytes read in from a file of which as many records as fit are asked for; a
    // key's largest text file is under 1 MB.
    static constexpr std::size_t kReadLimit = 8u * 1024 * 1024;
    // The most bytes read in from a file of which a number of records is asked for: the
    // largest key's data file (10,000 states of 10,000 taxa, 250 records each) is 100 MB.
    static constexpr std::size_t kNeededReadLimit = 100u * 1000 * 1000;
    // Passed as `recordsNeeded`: as many records as the read limit allows.
    static constexpr long long kAsManyAsFit = -1;

    RecordFile() = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    ~RecordFile() = default;

    // Opens the file and reads in its first `recordsNeeded` records (at most kNeededReadLimit
    // bytes, or kReadLimit for kAsManyAsFit); raises FileError (name and system description) on
    // failure, a directory among them.
    void Open(const std::string& path, int recordSize, long long recordsNeeded = kAsManyAsFit);
    void Close();

    bool isOpen() const { return open_; }
    const std::string& path() const { return path_; }
    int recordSize() const { return recordSize_; }
    // Whole records in the file when it was opened.
    long long recordCount() const { return recordCount_; }
    // Records read in: those that Read and RecordData give.
    long long loadedRecords() const { return loadedRecords_; }
    // The file's size in bytes when it was opened.
    long long byteSize() const { return byteSize_; }

    // Copies record `index` into `buffer` (recordSize bytes); FileError past the loaded records.
    void Read(long long index, char* buffer) const;
    // The record's bytes in place; valid until Close. FileError past the loaded records.
    const char* RecordData(long long index) const;

private:
    std::string path_;
    int recordSize_ = 0;
    long long recordCount_ = 0;
    long long loadedRecords_ = 0;
    long long byteSize_ = 0;
    std::vector<char> bytes_;
    bool open_ = false;
};

}  // namespace keyformat
