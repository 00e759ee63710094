#include "kivowin/ui/JpegDecoder.h"

#include <cstdio>

#include "keyformat/FileError.h"
#include "keyformat/TextFile.h"
#include "platform/Translate.h"

namespace jpeg {
namespace {

int ScaleNumerator(QSize source, QSize fitInto) {
    if (!fitInto.isValid() || fitInto.isEmpty()) return 8;
    for (int num = 1; num < 8; ++num) {
        const long long w = (static_cast<long long>(source.width()) * num + 7) / 8;
        const long long h = (static_cast<long long>(source.height()) * num + 7) / 8;
        if (w >= fitInto.width() || h >= fitInto.height()) return num;
    }
    return 8;
}

void CmykToRgb(QImage& image, bool inverted) {
    for (int y = 0; y < image.height(); ++y) {
        uchar* pixel = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, pixel += 4) {
            int c = pixel[0], m = pixel[1], ye = pixel[2], k = pixel[3];
            if (inverted) {  // Adobe writes CMYK inverted
                pixel[0] = static_cast<uchar>(c * k / 255);
                pixel[1] = static_cast<uchar>(m * k / 255);
                pixel[2] = static_cast<uchar>(ye * k / 255);
            } else {
                pixel[0] = static_cast<uchar>((255 - c) * (255 - k) / 255);
                pixel[1] = static_cast<uchar>((255 - m) * (255 - k) / 255);
                pixel[2] = static_cast<uchar>((255 - ye) * (255 - k) / 255);
            }
            pixel[3] = 255;
        }
    }
}

// Why a picture is not decoded, when the program refuses it rather than libjpeg.
enum class Refusal { None, TooManyPixels, ProgressiveTooLarge, NoMemory };

// The refusal's message, with the picture's size.
std::string RefusalMessage(Refusal refusal, QSize size) {
    const std::initializer_list<std::string> pixels = {std::to_string(size.width()),
                                                       std::to_string(size.height())};
    switch (refusal) {
        case Refusal::TooManyPixels:
            return platform::Args(
                platform::Translate("JpegDecoder",
                                    "The picture of %1 x %2 pixels is larger than this program "
                                    "shows"),
                pixels);
        case Refusal::ProgressiveTooLarge:
            return platform::Args(platform::Translate("JpegDecoder",
                                                      "The progressive picture of %1 x %2 pixels "
                                                      "needs more memory than this program gives "
                                                      "a picture"),
                                  pixels);
        case Refusal::NoMemory:
            return platform::Translate("JpegDecoder", "Not enough memory for the picture");
        case Refusal::None:
            break;
    }
    return platform::Translate("JpegDecoder", "The picture cannot be decoded");
}

// Runs the decompression; false with the message in `errors` on any libjpeg error, or with
// `refusal` set. The jump lands back here, and no object with a destructor is made between
// setjmp and a jump.
bool Decode(jpeg_decompress_struct& info, ErrorManager& errors, const unsigned char* data,
            std::size_t size, QSize fitInto, DecodeResult& result, Refusal& refusal) {
    if (setjmp(errors.jump)) return false;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = 1024L * 1024 * 1024;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    result.sourceSize =
        QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    const HeaderFit fit = FitOfHeader(info);
    if (fit == HeaderFit::TooManyPixels) {
        refusal = Refusal::TooManyPixels;
        return false;
    }
    if (fit == HeaderFit::ProgressiveTooLarge) {
        refusal = Refusal::ProgressiveTooLarge;
        return false;
    }
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBX;
    info.scale_num = static_cast<unsigned>(ScaleNumerator(result.sourceSize, fitInto));
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    // The picture lives in the caller's result, so a jump out of the row loop leaves no
    // object behind whose destructor would be skipped.
    result.image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                          QImage::Format_RGBX8888);
    if (result.image.isNull()) {
        refusal = Refusal::NoMemory;
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = result.image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    if (cmyk) CmykToRgb(result.image, info.saw_Adobe_marker);
    return true;
}

}  // namespace

DecodeResult DecodeJpeg(const unsigned char* data, std::size_t size, QSize fitInto) {
    DecodeResult result;
    if (size == 0) {
        result.error = platform::Translate("JpegDecoder", "The file is empty");
        return result;
    }
    jpeg_decompress_struct info;
    ErrorManager errors;
    UseErrorManager(info, errors);
    Refusal refusal = Refusal::None;
    if (!Decode(info, errors, data, size, fitInto, result, refusal)) {
        result.image = QImage();
        result.error = refusal == Refusal::None && errors.message[0]
                           ? ShownMessage(errors)
                           : RefusalMessage(refusal, result.sourceSize);
    }
    jpeg_destroy_decompress(&info);
    return result;
}

DecodeResult DecodeJpegFile(const std::string& path, QSize fitInto) {
    std::string bytes;
    try {
        bytes = keyformat::ReadTextFile(path, kMaxFileBytes);
    } catch (const keyformat::FileError& error) {
        DecodeResult result;
        result.error = error.description();
        return result;
    }
    return DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), fitInto);
}

QRect FitImageRect(QSize client, int barHeight, QSize picture) {
    const double w = client.width();
    const double h = client.height() - barHeight;
    if (picture.width() <= 0 || picture.height() <= 0 || w <= 0 || h <= 0)
        return QRect(0, barHeight, 0, 0);
    const double ratio = static_cast<double>(picture.height()) / picture.width();
    int width, height;
    if (h / w > ratio) {
        width = static_cast<int>(w);
        height = static_cast<int>(w * ratio);
    } else {
        height = static_cast<int>(h);
        width = static_cast<int>(h / ratio);
    }
    return QRect(0, barHeight, width, height);
}

}  // namespace jpeg
