#pragma once

#include <QImage>
#include <QSize>
#include <string>

#include "platform/JpegHeader.h"

// JPEG pictures through libjpeg, with no window involved. A picture that is not a JPEG, is cut
// short or is over the limits of platform/JpegHeader.h is refused with a description; libjpeg's
// errors never end the process.
namespace jpeg {

struct DecodeResult {
    QImage image;       // null when refused
    std::string error;  // the reason, when refused
    QSize sourceSize;   // the picture's own size, once the header was read
    bool ok() const { return !image.isNull(); }
};

// Decodes JPEG bytes. When `fitInto` is valid, libjpeg's DCT scaling reduces the picture by
// up to 8 times while it stays at least that large, so big photos decode fast.
DecodeResult DecodeJpeg(const unsigned char* data, std::size_t size, QSize fitInto = QSize());

// Reads a regular file of at most kMaxFileBytes and decodes it; a file that cannot be read is
// refused with the system's description.
DecodeResult DecodeJpegFile(const std::string& path, QSize fitInto = QSize());

// The rectangle a picture is drawn in below a bar of `barHeight` pixels: as large as the
// area allows keeping the picture's proportions, anchored at the top-left corner.
QRect FitImageRect(QSize client, int barHeight, QSize picture);

}  // namespace jpeg
