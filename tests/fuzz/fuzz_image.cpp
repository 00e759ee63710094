// The image window's picture path without a window: any bytes decoded as a JPEG file for one
// of several window areas (the last byte picks it, so the picture's header stays as it is),
// then fitted into the window. A refusal must say why; a picture must be within the limits.
#include <QRect>
#include <QSize>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "kivowin/ui/JpegDecoder.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QSize kAreas[] = {QSize(640, 440), QSize(1, 1), QSize(4000, 3000),
                                   QSize(300, -20)};
    const QSize area = kAreas[size > 0 ? data[size - 1] % 4 : 0];
    const jpeg::DecodeResult result = jpeg::DecodeJpeg(data, size, area);
    if (!result.ok()) {
        FUZZ_CHECK(!result.error.empty(), "a refused picture says why");
        return 0;
    }
    const QSize source = result.sourceSize;
    const QSize image = result.image.size();
    FUZZ_CHECK(source.width() > 0 && source.height() > 0, "");
    FUZZ_CHECK(static_cast<long long>(source.width()) * source.height() <= jpeg::kMaxSourcePixels,
               "");
    FUZZ_CHECK(image.width() <= source.width() && image.height() <= source.height(),
               "never enlarged");
    FUZZ_CHECK(image.width() * 8 >= source.width() && image.height() * 8 >= source.height(),
               "reduced at most 8 times");

    for (const QSize client : {QSize(800, 600), QSize(120, 60), QSize(5, 41)}) {
        const int bar = 41;
        const QRect fit = jpeg::FitImageRect(client, bar, source);
        FUZZ_CHECK(fit.x() == 0 && fit.y() == bar && fit.width() >= 0 && fit.height() >= 0, "");
        FUZZ_CHECK(fit.width() <= client.width() &&
                       fit.y() + fit.height() <= std::max(client.height(), bar),
                   "inside the window");
        // The proportions hold to within the rounding of one pixel.
        const long long skew = std::llabs(static_cast<long long>(fit.width()) * source.height() -
                                          static_cast<long long>(fit.height()) * source.width());
        FUZZ_CHECK(fit.isEmpty() || skew <= std::max(source.width(), source.height()),
                   "proportions");
    }
    return 0;
}
