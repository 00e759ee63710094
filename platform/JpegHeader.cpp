#include "platform/JpegHeader.h"

#include <jerror.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "keyformat/FileError.h"
#include "keyformat/TextFile.h"
#include "platform/Translate.h"

namespace jpeg {
namespace {

void ErrorExit(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void EmitMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) ErrorExit(info);
}

// A byte as libjpeg writes it in its messages: "0x89".
std::string HexByte(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02x", value & 0xFF);
    return text;
}

}  // namespace

std::string ShownMessage(const ErrorManager& errors) {
    switch (errors.base.msg_code) {
        case JERR_NO_SOI:
            return platform::Args(
                platform::Translate("JpegHeader", "Not a JPEG file: starts with %1 %2"),
                {HexByte(errors.base.msg_parm.i[0]), HexByte(errors.base.msg_parm.i[1])});
        case JWRN_JPEG_EOF:
            return platform::Translate("JpegHeader", "Premature end of JPEG file");
        case JERR_INPUT_EMPTY:
            return platform::Translate("JpegHeader", "Empty input file");
        default:
            return errors.message;
    }
}

namespace {

// The bytes of a progressive picture's coefficients, held while it decodes; 0 for a baseline one.
long long ProgressiveCoefficientBytes(const jpeg_decompress_struct& info) {
    if (!info.progressive_mode) return 0;
    long long bytes = 0;
    for (int c = 0; c < info.num_components; ++c) {
        bytes += static_cast<long long>(info.comp_info[c].width_in_blocks) *
                 info.comp_info[c].height_in_blocks * static_cast<long long>(sizeof(JBLOCK));
    }
    return bytes;
}

// Reads the header from `file`; false on a libjpeg error. No object with a destructor is made
// between setjmp and a jump.
bool ReadHeader(jpeg_decompress_struct& info, ErrorManager& errors, std::FILE* file) {
    if (setjmp(errors.jump)) return false;
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    return true;
}

// True when an end-of-picture marker (FF D9) lies in the file between `from` and its end. Past
// the header a 0xFF byte of the coded data is always followed by 0 or a restart marker, so the
// marker found there is the picture's own end, not one of an embedded thumbnail. The file is
// read backwards in blocks: a whole picture costs one block, whatever its size.
bool ReachesEndMarker(int fd, long long from, long long size) {
    constexpr long long kBlock = 4096;
    std::vector<unsigned char> block(static_cast<std::size_t>(kBlock) + 1);
    bool haveNext = false;  // block[length] holds the byte after the block
    for (long long end = size; end > from;) {
        const long long start = std::max(from, end - kBlock);
        const auto length = static_cast<std::size_t>(end - start);
        if (haveNext) block[length] = block[0];
        std::size_t done = 0;
        while (done < length) {
            const ssize_t got = ::pread(fd, block.data() + done, length - done,
                                        static_cast<off_t>(start) + static_cast<off_t>(done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            done += static_cast<std::size_t>(got);
        }
        const std::size_t limit = length + (haveNext ? 1 : 0);
        for (std::size_t i = limit - 1; i-- > 0;)
            if (block[i] == 0xFF && block[i + 1] == 0xD9) return true;
        haveNext = true;
        end = start;
    }
    return false;
}

// The header and the end of an opened picture file of `size` bytes.
void LookAtHeaderAndEnd(int fd, long long size, std::FILE* file, PictureLook& look) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    UseErrorManager(info, errors);
    if (!ReadHeader(info, errors, file)) {
        const int code = errors.base.msg_code;
        look.fault = code == JERR_NO_SOI     ? PictureFault::NotJpeg
                     : code == JWRN_JPEG_EOF ? PictureFault::CutShort
                                             : PictureFault::BadHeader;
        look.detail = ShownMessage(errors);
    } else {
        look.width = info.image_width;
        look.height = info.image_height;
        const HeaderFit fit = FitOfHeader(info);
        const long long headerEnd = static_cast<long long>(std::ftell(file)) -
                                    static_cast<long long>(info.src->bytes_in_buffer);
        if (fit == HeaderFit::TooManyPixels) {
            look.fault = PictureFault::TooManyPixels;
        } else if (fit == HeaderFit::ProgressiveTooLarge) {
            look.fault = PictureFault::ProgressiveTooLarge;
        } else if (!ReachesEndMarker(fd, headerEnd, size)) {
            look.fault = PictureFault::CutShort;
        }
    }
    jpeg_destroy_decompress(&info);
}

}  // namespace

void UseErrorManager(jpeg_decompress_struct& info, ErrorManager& errors) {
    std::memset(&info, 0, sizeof info);
    std::memset(&errors, 0, sizeof errors);
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ErrorExit;
    errors.base.emit_message = EmitMessage;
}

HeaderFit FitOfHeader(const jpeg_decompress_struct& info) {
    const long long pixels =
        static_cast<long long>(info.image_width) * static_cast<long long>(info.image_height);
    if (info.image_width == 0 || info.image_height == 0 || pixels > kMaxSourcePixels)
        return HeaderFit::TooManyPixels;
    if (ProgressiveCoefficientBytes(info) > kMaxProgressiveCoefficientBytes)
        return HeaderFit::ProgressiveTooLarge;
    return HeaderFit::Fits;
}

PictureLook LookAtPictureFile(const std::string& path) {
    PictureLook look;
    long long size = 0;
    int fd = -1;
    try {
        fd = keyformat::OpenRegularFile(path, kMaxFileBytes, size);
    } catch (const keyformat::FileError& error) {
        look.fault = PictureFault::Unreadable;
        look.detail = error.description();
        look.errorNumber = error.errorNumber();
        return look;
    }
    if (size == 0) {
        ::close(fd);
        look.fault = PictureFault::NotJpeg;
        return look;
    }
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        look.fault = PictureFault::Unreadable;
        look.errorNumber = errno;
        look.detail = std::strerror(errno);
        ::close(fd);
        return look;
    }
    LookAtHeaderAndEnd(fd, size, file, look);
    std::fclose(file);
    return look;
}

}  // namespace jpeg
