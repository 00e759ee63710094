#pragma once

#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// JPEG bytes made with libjpeg's compressor: a picture of the given size, left half red and
// right half blue, so a decoded picture can be checked by its colours.

inline std::string EncodeTestJpeg(int width, int height, bool progressive = false) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
        const bool left = x < width / 2;
        row[static_cast<std::size_t>(x) * 3 + 0] = left ? 255 : 0;
        row[static_cast<std::size_t>(x) * 3 + 1] = 0;
        row[static_cast<std::size_t>(x) * 3 + 2] = left ? 0 : 255;
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

// The same bytes with the frame header's size changed (a header that claims another size).
inline std::string WithFrameSize(std::string jpeg, int width, int height) {
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            jpeg[i + 5] = static_cast<char>(height >> 8);
            jpeg[i + 6] = static_cast<char>(height & 0xFF);
            jpeg[i + 7] = static_cast<char>(width >> 8);
            jpeg[i + 8] = static_cast<char>(width & 0xFF);
            break;
        }
    }
    return jpeg;
}

// A whole 1 x 1 PNG picture, for a file named .JPG that is not a JPEG.
inline std::string OnePixelPng() {
    static const char bytes[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
        "\x00\x01\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63"
        "\xf8\xcf\xc0\x00\x00\x03\x01\x01\x00\xc9\xfe\x92\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae"
        "\x42\x60\x82";
    return std::string(bytes, sizeof bytes - 1);
}

// The picture with `thumbnail` (a whole JPEG, with its own end marker) carried in an APP1
// segment after the start marker, as cameras store theirs.
inline std::string WithThumbnail(const std::string& jpeg, const std::string& thumbnail) {
    const std::string body = std::string("Exif\0\0", 6) + thumbnail;
    const std::size_t length = body.size() + 2;
    std::string segment = "\xFF\xE1";
    segment += static_cast<char>(length >> 8);
    segment += static_cast<char>(length & 0xFF);
    return jpeg.substr(0, 2) + segment + body + jpeg.substr(2);
}

// Picture files as they come, each with what the key check says of it after the picture's name
// ("" when KivoWin shows it). KivoWin's decoder must refuse exactly those the check reports.
struct PictureCase {
    const char* name;
    std::string bytes;
    std::string fault;
};

inline std::vector<PictureCase> PictureCases() {
    const std::string good = EncodeTestJpeg(320, 240), progressive = EncodeTestJpeg(320, 240, true);
    const std::string withThumbnail = WithThumbnail(good, EncodeTestJpeg(8, 8));
    return {
        {"baseline", good, ""},
        {"progressive", progressive, ""},
        {"bytes after the end marker", good + "trailing bytes", ""},
        {"a thumbnail before the picture", withThumbnail, ""},
        {"baseline claiming 10000 x 10000, read a row at a time", WithFrameSize(good, 10000, 10000),
         ""},
        {"a PNG", OnePixelPng(), "is not a JPEG picture"},
        {"empty", "", "is not a JPEG picture"},
        {"text", std::string(5000, 'Z'), "is not a JPEG picture"},
        {"cut in its data", good.substr(0, good.size() - 40), "is cut short"},
        {"cut just before its end marker", good.substr(0, good.size() - 2), "is cut short"},
        {"cut in its header", good.substr(0, 100), "is cut short"},
        {"cut, the thumbnail's end marker left", withThumbnail.substr(0, withThumbnail.size() - 40),
         "is cut short"},
        {"progressive cut between its scans", progressive.substr(0, progressive.size() - 40),
         "is cut short"},
        {"over the pixel limit", WithFrameSize(good, 12000, 11000),
         "has 12000 x 11000 pixels, more than the 120 million KivoWin shows"},
        {"progressive over the memory it may take", WithFrameSize(progressive, 10000, 10000),
         "is a progressive picture of 10000 x 10000 pixels, which needs more memory than KivoWin "
         "gives a picture"},
        {"zero width", WithFrameSize(good, 0, 240),
         "cannot be read as a JPEG picture: Empty JPEG image (DNL not supported)"},
    };
}
