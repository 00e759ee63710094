/*
 * Checks how list lines are drawn by painting them into images and comparing the pixels. Paint
 * draws one line into an image of exactly one entry's size, and From cuts away what lies left of a
 * given x, here the start of the text column as ColumnsFor gives it. When two such cuts are equal,
 * both lines have the same text at the same place, whatever marks or counts stand before it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

#include "kivowin/ui/FormStyle.h"
#include "kivowin/ui/Indic.h"
#include "kivowin/ui/KivoListDelegate.h"

namespace {

constexpr int kWidth = 400;

// There is no view to fill in the option, so font, palette and rectangle are set by hand. The
// height is worked out from the same font that the line is drawn with.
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
    // A new QImage holds undefined pixels. Without this fill two images of the same line could
    // differ by chance.
    image.fill(option.palette.base().color());
    QPainter painter(&image);
    KivoListDelegate::PaintColumns(&painter, option, item, false);
    return image;
}

QImage From(const QImage& image, int x) {
    return image.copy(x, 0, image.width() - x, image.height());
}

// Measures how much ink a line has, counting grey values in the lower half of 0 to 255. It relies
// on a light base colour, as a dark background would be counted too.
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
        // Shows that the marks really are drawn; otherwise the equal text parts would say nothing
        // about them. The first line is left out because it would be compared with itself.
        if (&line != &lines[0]) {
            EXPECT_NE(image, first) << "the marks differ";
        }
    }
    // The counts are padded with different numbers of blanks, so a text placed simply after its
    // count string would start at a different x in each image.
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
    // Both images are cut at the text column, so the mark of the scored line does not add to its
    // ink. Bold has to give over a tenth more: with 200 dark pixels unscored, more than 220.
    EXPECT_GT(DarkPixels(scored), DarkPixels(unscored) * 11 / 10);
}

// In a list that shows counts, a line without one (a state scored absent or in an OR group
// under Show counts, a matching taxon with no mismatch while errors are allowed) keeps its text
// where the counted lines have theirs.
TEST(KivoListDelegateTest, TextsLineUpWhenSomeLinesOfACountedListHaveNoCount) {
    TIndicatorObj state;
    state.Kind = ikState;
    state.Name = "Cones hanging down";
    TIndicatorObj taxon;
    taxon.Kind = ikTaxon;
    taxon.Option = 2;  // the Matching Taxa window
    taxon.Name = "Pinus nigra";
    TDisplayModes counted;
    counted.CountMode = true;
    const int scPresent = 1, scAbsent = 2, scOrPresent = 3;
    const struct {
        const char* name;
        TIndicatorObj item;
        // For the states the second number goes from 3 to -1, which means no count. For the taxon
        // the fourth number is its mismatches and the fifth the tolerance, so 0 and 1 stand for a
        // full match while one error is allowed.
        TItemCounts with, without;  // a line with a count, and one without
    } lists[] = {
        {"absent state", state, {scPresent, 3, 3, 0, 0}, {scAbsent, -1, 3, 0, 0}},
        {"or state", state, {scPresent, 3, 3, 0, 0}, {scOrPresent, -1, 3, 0, 0}},
        {"taxon within the tolerance", taxon, {0, 0, 3, 1, 1}, {0, 0, 3, 0, 1}},
    };
    const int textX = KivoListDelegate::ColumnsFor(Option().font, 2, 0, true).text;
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        const TItemColumns with = FormatItemColumns(list.item, counted, list.with);
        const TItemColumns without = FormatItemColumns(list.item, counted, list.without);
        // Were the two count texts equal, the comparison of the images below would prove nothing.
        ASSERT_NE(with.count, without.count);
        EXPECT_EQ(From(Paint(without), textX), From(Paint(with), textX));
    }
    // Without tolerance no matching taxon has a count, and the list keeps no room for one.
    EXPECT_FALSE(FormatItemColumns(taxon, counted, {0, 0, 3, 0, 0}).countColumn);
}

}  // namespace
