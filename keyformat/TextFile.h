#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace keyformat {

// The most bytes of a key's title file (a page of text for a person to read) and of its index
// file (201 buttons of up to 6 ranges need some kilobytes). Every program refuses a larger one
// with FileError "File too large", so that reading one never takes more than a few times this.
constexpr long long kMaxTitleFileBytes = 256LL * 1024;
constexpr long long kMaxIndexFileBytes = 256LL * 1024;
// The most bytes of a taxon's notes file that KivoWin shows; a larger one is refused, and the
// key check reports it.
constexpr long long kMaxNotesFileBytes = 4LL * 1024 * 1024;

// Opens a regular file of at most `maxBytes` bytes for reading, without waiting on a pipe, and
// returns its descriptor (the caller closes it) with its size in `size`. FileError when it
// cannot be opened, is a directory ("Is a directory"), a device or pipe (kNotARegularFile), or
// is larger ("File too large").
int OpenRegularFile(const std::string& path, long long maxBytes, long long& size);

// The judgement every reader of a title or index file makes before it reads one (the same as
// OpenRegularFile's): "" when the file would be read, else what refuses it ("File too large",
// "Is a directory", ...). For the checks that report a key's files without reading them.
std::string TextFileRefusal(const std::string& path, long long maxBytes);

// Reads a whole text file of at most `maxBytes` bytes (a regular file only); FileError when it
// cannot be opened or read, or is not a regular file.
std::string ReadTextFile(const std::string& path, long long maxBytes = 64LL * 1024 * 1024);

// Reads a text file one line at a time, holding no more than the line and a buffer. Lines
// break at LF, CR LF or CR, as SplitLines breaks them: a final line break adds no empty line.
class TextLineReader {
public:
    // Opens `path`, a regular file of at most `maxBytes` bytes; FileError ("File too large"
    // for a larger one) when it cannot be opened, is not a regular file or is too large.
    TextLineReader(const std::string& path, long long maxBytes);
    // Reads an open stream from where it stands; `path` names it in errors.
    TextLineReader(std::istream& stream, const std::string& path, long long maxBytes);
    ~TextLineReader();
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    // The next line, without its break, into `line`; false after the last. FileError when
    // reading fails, or "File too large" when the file has grown past `maxBytes` since it
    // was opened.
    bool Next(std::string& line);
    // The lines Next has given.
    long long linesRead() const { return lines_; }

private:
    bool Fill();

    std::string path_;
    long long maxBytes_;
    int fd_ = -1;
    std::istream* stream_ = nullptr;
    std::vector<char> buffer_;
    std::size_t at_ = 0, end_ = 0;
    long long bytesRead_ = 0;
    long long lines_ = 0;
    bool skipLineFeed_ = false;  // the last break was a CR: an LF right after it belongs to it
    bool ended_ = false;
};

}  // namespace keyformat
