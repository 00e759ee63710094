#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

#include "kivowin/ui/FormStyle.h"
#include "kivowin/ui/KivoListDelegate.h"

namespace {

constexpr int kWidth = 400;

QStyleOptionViewItem Option() {
    QStyleOptionViewItem option;
    option.font = formstyle::SystemFont(13);
    option.palette = QApplication::palette();
    option.rect = QRect(0, 0, kWidth, KivoListDelegate::EntryHeight(option.font));
    return option;
}

QImage Paint(const TItemColumns& item) {
    const QStyleOptionViewItem option = Option();
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(option.palette.base().color());
    QPainter painter(&image);
    KivoListDelegate::PaintColumns(&painter, option, item, false);
    return image;
}

QImage From(const QImage& image, int x) {
    return image.copy(x, 0, image.width() - x, image.height());
}

int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

TEST(KivoListDelegateTest, StateTextsStartAtOneXWhateverTheirMarksAndCounts) {
    const std::string text = "Leaves lobed";
    const struct {
        const char* name;
        TItemColumns item;
    } lines[] = {{"present", {"", "  +", text, true}},
                 {"absent", {"", "  -", text, true}},
                 {"orPresent", {"", "  o+", text, true}},
                 {"withPicture", {"", ">o-", text, true}}};
    const QStyleOptionViewItem option = Option();
    const int textX = KivoListDelegate::ColumnsFor(option.font, 2, 0, false).text;
    const QImage first = Paint(lines[0].item);
    for (const auto& line : lines) {
        SCOPED_TRACE(line.name);
        const QImage image = Paint(line.item);
        EXPECT_EQ(From(image, textX), From(first, textX)) << "the text starts at one place";
        if (&line != &lines[0]) {
            EXPECT_NE(image, first) << "the marks differ";
        }
    }
    const QImage counted[] = {Paint({"(all) ", "   ", text, false}),
                              Paint({"(12)   ", "   ", text, false}),
                              Paint({"(3)      ", "   ", text, false})};
    const int countedX = KivoListDelegate::ColumnsFor(option.font, 2, 0, true).text;
    for (const QImage& image : counted) {
        EXPECT_EQ(From(image, countedX), From(counted[0], countedX));
    }
    EXPECT_NE(counted[1], counted[2]) << "the counts are drawn";
}

TEST(KivoListDelegateTest, AScoredStatesTextIsBold) {
    const int textX = KivoListDelegate::ColumnsFor(Option().font, 2, 0, false).text;
    const QImage scored = From(Paint({"", "  +", "Leaves lobed", true}), textX);
    const QImage unscored = From(Paint({"", "   ", "Leaves lobed", false}), textX);
    EXPECT_GT(DarkPixels(scored), DarkPixels(unscored) * 11 / 10);
}

}  // namespace
