#pragma once

#include <string>

namespace keyformat {

// The most bytes of a key's title file (a page of text for a person to read) and of its index
// file (201 buttons of up to 6 ranges need some kilobytes). Every program refuses a larger one
// with FileError "File too large", so that reading one never takes more than a few times this.
constexpr long long kMaxTitleFileBytes = 256LL * 1024;
constexpr long long kMaxIndexFileBytes = 256LL * 1024;

// Reads a whole text file of at most `maxBytes` bytes (a regular file only); FileError when it
// cannot be opened or read, or is not a regular file.
std::string ReadTextFile(const std::string& path, long long maxBytes = 64LL * 1024 * 1024);

}  // namespace keyformat
