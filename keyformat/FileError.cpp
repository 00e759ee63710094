/*
 * Builds errors whose what() text reads "file: description", while both parts also stay readable
 * on their own.
 */
#include "keyformat/FileError.h"

#include <cstring>

namespace keyformat {

const char* const kReadPastEnd =
    "The file is shorter than the key needs: it is cut short, or it is not a KIVO key file";
const char* const kNotARegularFile = "Is not a regular file";

// The base is initialised before the members, so the message is joined before either string is
// moved from.
FileError::FileError(std::string fileName, std::string description)
    : std::runtime_error(fileName + ": " + description),
      fileName_(std::move(fileName)),
      description_(std::move(description)) {}

FileError FileError::FromErrno(const std::string& fileName, int errorNumber) {
    FileError error(fileName, std::strerror(errorNumber));
    error.errorNumber_ = errorNumber;
    return error;
}

}  // namespace keyformat
