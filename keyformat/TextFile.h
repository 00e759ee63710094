#pragma once

#include <string>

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

// Reads a whole text file of at most `maxBytes` bytes (a regular file only); FileError when it
// cannot be opened or read, or is not a regular file.
std::string ReadTextFile(const std::string& path, long long maxBytes = 64LL * 1024 * 1024);

}  // namespace keyformat
