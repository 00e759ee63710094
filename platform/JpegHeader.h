#pragma once

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>

// JPEG pictures as KivoWin takes them, without a window: the limits a picture must keep, the
// error handling that turns libjpeg's fatal errors into a refusal, and a look at a picture file
// that reads its header and its end, never its pixels.
namespace jpeg {

constexpr long long kMaxSourcePixels = 120LL * 1000 * 1000;  // 120 megapixels
constexpr long long kMaxFileBytes = 256LL * 1024 * 1024;
// libjpeg holds a progressive picture whole, as its coefficients, whatever size it is decoded
// at: a picture whose coefficients take more than this is refused from its header.
constexpr long long kMaxProgressiveCoefficientBytes = 128LL * 1024 * 1024;

// libjpeg reports a fatal error through error_exit, which by default ends the process. This one
// keeps the message and jumps back to the caller's setjmp(jump). Of the warnings, only the data
// ending too early counts: a cut-off file would otherwise read as if it were whole.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// The message of the error `errors` caught, in the user's language for the faults a user meets
// most (not a JPEG file, cut short, empty); libjpeg's own English for the rest.
std::string ShownMessage(const ErrorManager& errors);

// Clears `info` and `errors` and makes `errors` the error handler of `info`.
void UseErrorManager(jpeg_decompress_struct& info, ErrorManager& errors);

// How a header read by jpeg_read_header stands against the limits.
enum class HeaderFit { Fits, TooManyPixels, ProgressiveTooLarge };
HeaderFit FitOfHeader(const jpeg_decompress_struct& info);

// What a picture file holds, as far as its header and its last bytes tell.
enum class PictureFault {
    None,
    Unreadable,  // the file cannot be opened or is no regular file of at most kMaxFileBytes
    NotJpeg,     // it does not begin as a JPEG picture does
    BadHeader,   // it begins so, but libjpeg cannot read its header
    TooManyPixels,
    ProgressiveTooLarge,
    CutShort,  // its data stops before the end-of-picture marker
};

struct PictureLook {
    PictureFault fault = PictureFault::None;
    std::string detail;   // Unreadable: the system's description; BadHeader: libjpeg's message
    int errorNumber = 0;  // Unreadable: the errno (EISDIR, EFBIG, ...), 0 for a device or pipe
    unsigned width = 0, height = 0;  // once the header was read
};

// Looks at the picture file at `path` as KivoWin's picture window would take it.
PictureLook LookAtPictureFile(const std::string& path);

}  // namespace jpeg
