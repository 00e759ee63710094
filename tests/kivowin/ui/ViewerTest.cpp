#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "keyformat/FileError.h"
#include "kivowin/ui/FImage.h"
#include "kivowin/ui/FText.h"
#include "tests/kivowin/ui/UiFixture.h"
#include "tests/support/JpegTestFiles.h"

namespace {

class ImageFormTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        testkeys::TinyKey key;
        key.taxa = {"Abies|abal"};
        key.states = {"Leaves"};
        key.rows = {"+"};
        OpenKey(key);
    }
};

TEST_F(ImageFormTest, LowerCaseReferenceFindsTheUpperCaseNameAndFitsThePicture) {
    testkeys::WriteFile(dir_.file("abal.jpg"), EncodeTestJpeg(200, 100));
    auto& form = *Make<TImageForm>();
    form.resize(400, 419);
    ASSERT_TRUE(form.ShowImages("abal"));
    EXPECT_EQ(form.BaseName, "abal");
    EXPECT_EQ(form.ImageNumber, 1);
    EXPECT_FALSE(form.Jpeg().isNull());
    EXPECT_EQ(form.Image1->geometry(), QRect(0, 19, 400, 200));
    EXPECT_FALSE(form.NextButton->isEnabled());
    EXPECT_FALSE(form.PrevButton->isEnabled());
    EXPECT_TRUE(dialogs_.shown().empty());

    testkeys::WriteFile(dir_.file("TALL.JPG"), EncodeTestJpeg(100, 200));
    ASSERT_TRUE(form.ShowImages("tall"));
    EXPECT_EQ(form.Image1->geometry(), QRect(0, 19, 200, 400));
}

TEST_F(ImageFormTest, MissingOrEscapingReferencesSayNotFoundAndClose) {
    testkeys::WriteFile(dir_.file("../OUT.JPG"), EncodeTestJpeg(10, 10));
    const struct {
        const char* reference;
        const char* message;
    } cases[] = {
        {"nope", "Sorry, the image file \"NOPE.JPG\" could not be found."},
        {"../out", "Sorry, the image file \"../OUT.JPG\" is not in the key's folder."},
    };
    for (const auto& c : cases) {
        dialogs_.Clear();
        auto& form = *Make<TImageForm>();
        EXPECT_FALSE(form.ShowImages(c.reference)) << c.reference;
        ASSERT_EQ(dialogs_.shown().size(), 1u) << c.reference;
        EXPECT_EQ(dialogs_.shown()[0].kind, platform::MessageKind::Information);
        EXPECT_EQ(dialogs_.shown()[0].text, c.message);
        EXPECT_FALSE(form.isVisible()) << c.reference;
    }
    ::unlink(dir_.file("../OUT.JPG").c_str());
}

TEST_F(ImageFormTest, APictureThatIsNotJpegIsAnErrorAndShowsNothing) {
    QImage png(8, 8, QImage::Format_RGB32);
    png.fill(Qt::red);
    ASSERT_TRUE(png.save(QString::fromStdString(dir_.file("ABAL.JPG")), "PNG"));
    auto& form = *Make<TImageForm>();
    EXPECT_TRUE(form.ShowImages("abal")) << "the window stays open";
    EXPECT_TRUE(form.Jpeg().isNull());
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].kind, platform::MessageKind::Error);
    EXPECT_NE(dialogs_.shown()[0].text.find("ABAL.JPG"), std::string::npos);
}

TEST_F(ImageFormTest, NextAndPreviousStepThroughANumberedSeries) {
    testkeys::WriteFile(dir_.file("ABAL.JPG"), EncodeTestJpeg(20, 10));
    testkeys::WriteFile(dir_.file("abal01.jpg"), EncodeTestJpeg(10, 20));
    testkeys::WriteFile(dir_.file("ABAL02.JPG"), EncodeTestJpeg(30, 10));
    testkeys::WriteFile(dir_.file("ABAL04.JPG"), EncodeTestJpeg(40, 10));
    auto& form = *Make<TImageForm>();
    ASSERT_TRUE(form.ShowImages("abal"));
    EXPECT_EQ(form.Series().size(), 3u) << "04 follows a gap and is not part of the series";
    EXPECT_TRUE(form.NextButton->isEnabled());
    EXPECT_FALSE(form.PrevButton->isEnabled());
    form.NextButton->click();
    EXPECT_EQ(form.ImageNumber, 2);
    EXPECT_EQ(form.PictureSize(), QSize(10, 20));
    form.NextButton->click();
    EXPECT_EQ(form.PictureSize(), QSize(30, 10));
    EXPECT_FALSE(form.NextButton->isEnabled());
    form.PrevButton->click();
    form.PrevButton->click();
    EXPECT_EQ(form.ImageNumber, 1);
    EXPECT_EQ(form.PictureSize(), QSize(20, 10));
    EXPECT_FALSE(form.PrevButton->isEnabled());
}

class TextFormTest : public UiTest {};

TEST_F(TextFormTest, NotesAreShownAsTextThatCannotBeEditedOrSelected) {
    auto& form = *Make<TTextForm>();
    using namespace std::string_literals;
    form.SetNotesText("Silver fir\r\ncaf\xe9 \x80 5\x00x\n"s);
    EXPECT_EQ(form.Memo1->toPlainText(),
              QString::fromUtf8("Silver fir\ncaf\xc3\xa9 \xe2\x82\xac 5\xef\xbf\xbdx"));
    EXPECT_TRUE(form.Memo1->isReadOnly());
    EXPECT_EQ(form.Memo1->textInteractionFlags(), Qt::NoTextInteraction);
}

TEST_F(TextFormTest, FilesThatAreNotNotesAreRefused) {
    testkeys::TempDir dir;
    const std::string big = dir.file("BIG.TXT");
    const int fd = ::open(big.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, TTextForm::MaxNotesBytes + 1), 0);
    ::close(fd);
    ::mkfifo(dir.file("PIPE").c_str(), 0600);
    for (const std::string& path : {std::string("/dev/zero"), dir.path(), big, dir.file("PIPE")}) {
        auto& form = *Make<TTextForm>();
        form.SetNotesText("before");
        EXPECT_THROW(form.LoadFile(path), keyformat::FileError) << path;
        EXPECT_EQ(form.Memo1->toPlainText(), "before") << path;
    }
}

}  // namespace
