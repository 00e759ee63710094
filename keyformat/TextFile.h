#pragma once

#include <string>

namespace keyformat {

// Reads a whole text file of at most `maxBytes` bytes (a regular file only); FileError when it
// cannot be opened or read, or is not a regular file.
std::string ReadTextFile(const std::string& path, long long maxBytes = 64LL * 1024 * 1024);

}  // namespace keyformat
