#pragma once

#include <stdexcept>
#include <string>

namespace keyformat {

// A failed file operation: the file's name and the system's description of what went wrong.
class FileError : public std::runtime_error {
public:
    FileError(std::string fileName, std::string description);

    // Builds the error from errno as the failed call left it.
    static FileError FromErrno(const std::string& fileName, int errorNumber);

    const std::string& fileName() const { return fileName_; }
    const std::string& description() const { return description_; }
    // The errno the error was built from (EISDIR, EFBIG, ...); 0 when it came from elsewhere.
    int errorNumber() const { return errorNumber_; }

private:
    std::string fileName_;
    std::string description_;
    int errorNumber_ = 0;
};

// The description used when a record beyond the end of a file is asked for.
extern const char* const kReadPastEnd;
// The description used for a device, pipe or socket where a file is wanted.
extern const char* const kNotARegularFile;

}  // namespace keyformat
