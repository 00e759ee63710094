/*
 * Tests how JPEG pictures are decoded and how a picture is placed in its window. The pictures are
 * made in memory, and for the refusals some are cut short or given another frame size, then
 * decoded straight from memory or through a temporary folder. A result is judged by ok(), the
 * image, the source size and the error text together. The last test holds the decoder and
 * LookAtPictureFile to the same expected verdicts, so a change to one that the other does not
 * follow shows up here.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "kivowin/ui/JpegDecoder.h"
#include "tests/support/JpegTestFiles.h"
#include "tests/support/TestKeys.h"

namespace {

// Gives a valid image in another format than JPEG. The refusal test stores it under a .JPG name,
// so the refusal has to come from the content.
QByteArray PngBytes() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(JpegDecoderTest, DecodesAGoodPicture) {
    testkeys::TempDir dir;
    testkeys::WriteFile(dir.file("ABAL.JPG"), EncodeTestJpeg(64, 32));
    const jpeg::DecodeResult result = jpeg::DecodeJpegFile(dir.file("ABAL.JPG"));
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.image.size(), QSize(64, 32));
    // Columns 8 and 56 lie 24 columns to either side of the centre at 32, clear of the place where
    // the two colours blend. The limits are loose because JPEG is lossy and exact colour values
    // would not survive.
    const QColor left = result.image.pixelColor(8, 16), right = result.image.pixelColor(56, 16);
    EXPECT_GT(left.red(), 200);
    EXPECT_LT(left.blue(), 60);
    EXPECT_GT(right.blue(), 200);
    EXPECT_LT(right.red(), 60);
}

TEST(JpegDecoderTest, LargePicturesAreScaledWhileDecodingButNotBelowTheArea) {
    const std::string bytes = EncodeTestJpeg(1600, 1200, true);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // 400 x 300 is exactly 2/8 of 1600 x 1200, so the decoded size meets the area without any
    // surplus.
    const jpeg::DecodeResult scaled = jpeg::DecodeJpeg(data, bytes.size(), QSize(400, 300));
    ASSERT_TRUE(scaled.ok()) << scaled.error;
    EXPECT_EQ(scaled.sourceSize, QSize(1600, 1200));
    EXPECT_EQ(scaled.image.size(), QSize(400, 300));
    // Shown 500 x 375 in a 500 x 400 area: 3/8 is the smallest scale not below that.
    const jpeg::DecodeResult between = jpeg::DecodeJpeg(data, bytes.size(), QSize(500, 400));
    ASSERT_TRUE(between.ok());
    // One step lower, 2/8, would give 400 x 300 and the picture would have to be enlarged to 500 x
    // 375.
    EXPECT_EQ(between.image.size(), QSize(600, 450));
    EXPECT_EQ(jpeg::DecodeJpeg(data, bytes.size()).image.size(), QSize(1600, 1200));
}

// A 119-megapixel progressive picture of 700 KB took 400 MB to show at window size.
TEST(JpegDecoderTest, ProgressivePicturesTooLargeToHoldAreRefusedFromTheirHeader) {
    const std::string progressive = EncodeTestJpeg(64, 64, true), baseline = EncodeTestJpeg(64, 64);
    const struct {
        const char* name;
        std::string bytes;
        // A picture whose data does not match its claimed size could fail for several reasons, so
        // the error text is checked too: it has to name the progressive picture as the cause.
        bool shown, refusedAsProgressive;
    } cases[] = {
        {"progressive 64 x 64", progressive, true, false},
        {"progressive claiming 10000 x 10000", WithFrameSize(progressive, 10000, 10000), false,
         true},
        {"baseline claiming 10000 x 10000: decoded a row at a time, never held whole",
         WithFrameSize(baseline, 10000, 10000), true, false},
    };
    for (const auto& c : cases) {
        const auto* data = reinterpret_cast<const unsigned char*>(c.bytes.data());
        const jpeg::DecodeResult result = jpeg::DecodeJpeg(data, c.bytes.size(), QSize(800, 600));
        EXPECT_EQ(result.ok(), c.shown) << c.name << ": " << result.error;
        EXPECT_EQ(result.error.find("progressive picture") != std::string::npos,
                  c.refusedAsProgressive)
            << c.name << ": " << result.error;
    }
}

TEST(JpegDecoderTest, BadFilesAreRefusedWithAReason) {
    testkeys::TempDir dir;
    const std::string good = EncodeTestJpeg(64, 64);
    const QByteArray png = PngBytes();
    struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"png named jpg", std::string(png.constData(), static_cast<std::size_t>(png.size()))},
        {"truncated", good.substr(0, good.size() / 2)},
        {"header only", good.substr(0, 200)},
        {"zero bytes", ""},
        {"garbage", std::string(5000, '\x5a')},
        {"huge header", WithFrameSize(good, 30000, 30000)},
        {"zero width header", WithFrameSize(good, 0, 64)},
    };
    for (const auto& c : cases) {
        const std::string path = dir.file("X.JPG");
        testkeys::WriteFile(path, c.bytes);
        const jpeg::DecodeResult result = jpeg::DecodeJpegFile(path);
        EXPECT_FALSE(result.ok()) << c.name;
        // A refusal has to be complete: no partly decoded image beside the error, and no failure
        // without a text to show.
        EXPECT_TRUE(result.image.isNull()) << c.name;
        EXPECT_FALSE(result.error.empty()) << c.name;
    }
    EXPECT_NE(jpeg::DecodeJpegFile(dir.file("MISSING.JPG")).error.find("No such file"),
              std::string::npos);
    // On Linux a folder can be opened for reading and fails only when it is read, so it takes
    // another path than the missing file.
    EXPECT_FALSE(jpeg::DecodeJpegFile(dir.path()).ok());
}

TEST(FitImageTest, FillsTheAreaBelowTheBarKeepingProportions) {
    // With the bar of 19 taken off, a client of 400 x 419 leaves 400 x 400. The wide picture then
    // grows by the smaller of 400/200 and 400/100, which is 2, to 400 x 200. A client no higher
    // than the bar gives an empty rectangle that still starts at y 19.
    struct {
        const char* name;
        QSize client;
        QSize picture;
        QRect rect;
    } cases[] = {
        {"wide picture", QSize(400, 419), QSize(200, 100), QRect(0, 19, 400, 200)},
        {"tall picture", QSize(400, 419), QSize(100, 200), QRect(0, 19, 200, 400)},
        {"same proportions", QSize(400, 419), QSize(50, 50), QRect(0, 19, 400, 400)},
        {"truncated size", QSize(300, 119), QSize(3, 1), QRect(0, 19, 300, 100)},
        {"no room", QSize(400, 19), QSize(10, 10), QRect(0, 19, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jpeg::FitImageRect(c.client, 19, c.picture), c.rect) << c.name;
}

}  // namespace

// The key check judges a picture from its header and its end alone: KivoWin's decoder must
// refuse exactly the pictures the check reports.
TEST(JpegDecoderTest, RefusesExactlyThePicturesTheKeyCheckReports) {
    testkeys::TempDir dir;
    for (const PictureCase& c : PictureCases()) {
        const std::string path = dir.file("X.JPG");
        testkeys::WriteFile(path, c.bytes);
        const jpeg::DecodeResult result = jpeg::DecodeJpegFile(path, QSize(800, 600));
        // An empty fault text marks a good picture. Decoder and check are both compared with it,
        // and so with each other.
        EXPECT_EQ(result.ok(), c.fault.empty()) << c.name << ": " << result.error;
        EXPECT_EQ(jpeg::LookAtPictureFile(path).fault == jpeg::PictureFault::None, c.fault.empty())
            << c.name;
    }
}
