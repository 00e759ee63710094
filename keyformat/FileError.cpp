#include "keyformat/FileError.h"

#include <cstring>

#include "keyformat/Translate.h"

namespace keyformat {

const char* const kReadPastEnd = KIVO_TRANSLATE_NOOP(
    "FileError",
    "The file is shorter than the key needs: it is cut short, or it is not a KIVO key file");
const char* const kNotARegularFile = KIVO_TRANSLATE_NOOP("FileError", "Is not a regular file");

namespace {

// The system's descriptions of the failures a user meets in opening and saving files, as the
// C library writes them in English, for the catalogues; others show as the library writes them.
[[maybe_unused]] const char* const kSystemDescriptions[] = {
    KIVO_TRANSLATE_NOOP("FileError", "No such file or directory"),
    KIVO_TRANSLATE_NOOP("FileError", "Permission denied"),
    KIVO_TRANSLATE_NOOP("FileError", "Operation not permitted"),
    KIVO_TRANSLATE_NOOP("FileError", "Is a directory"),
    KIVO_TRANSLATE_NOOP("FileError", "Not a directory"),
    KIVO_TRANSLATE_NOOP("FileError", "File too large"),
    KIVO_TRANSLATE_NOOP("FileError", "No space left on device"),
    KIVO_TRANSLATE_NOOP("FileError", "Disk quota exceeded"),
    KIVO_TRANSLATE_NOOP("FileError", "Read-only file system"),
    KIVO_TRANSLATE_NOOP("FileError", "File exists"),
    KIVO_TRANSLATE_NOOP("FileError", "Device or resource busy"),
    KIVO_TRANSLATE_NOOP("FileError", "Input/output error"),
    KIVO_TRANSLATE_NOOP("FileError", "File name too long"),
    KIVO_TRANSLATE_NOOP("FileError", "Too many levels of symbolic links"),
    KIVO_TRANSLATE_NOOP("FileError", "Too many open files"),
    KIVO_TRANSLATE_NOOP("FileError", "Directory not empty"),
    KIVO_TRANSLATE_NOOP("FileError", "Invalid cross-device link"),
    KIVO_TRANSLATE_NOOP("FileError", "Text file busy"),
    KIVO_TRANSLATE_NOOP("FileError", "Stale file handle"),
};

}  // namespace

// The base is initialised before the members, so the message is joined before either string is
// moved from.
FileError::FileError(std::string fileName, std::string description)
    : std::runtime_error(fileName + ": " + description),
      fileName_(std::move(fileName)),
      description_(std::move(description)) {}

FileError FileError::FromErrno(const std::string& fileName, int errorNumber) {
    FileError error(fileName, Translate("FileError", std::strerror(errorNumber)));
    error.errorNumber_ = errorNumber;
    return error;
}

}  // namespace keyformat
