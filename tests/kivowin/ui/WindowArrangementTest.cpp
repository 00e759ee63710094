#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "kivowin/engine/Util.h"
#include "kivowin/ui/ChildWindows.h"
#include "kivowin/ui/FCSubset.h"
#include "kivowin/ui/ListForm.h"
#include "kivowin/ui/WindowArrangement.h"
#include "tests/kivowin/ui/MainFormFixture.h"

#include <functional>

namespace {

using Manage::WindowKind;

ArrangedWindow Sizeable(int minHeight = 60) {
    return {QSize(400, 300), QSize(200, minHeight), false};
}
ArrangedWindow Fixed(int width, int height) {
    return {QSize(width, height), QSize(width, height), true};
}

void ExpectInside(const std::vector<QRect>& places, QSize area) {
    for (const QRect& place : places) {
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(place))
            << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
    }
}

TEST(WindowArrangementTest, TileStacksTheWindowsFullWidthAndFixedOnesKeepTheirSize) {
    const struct {
        const char* name;
        QSize area;
        std::vector<ArrangedWindow> windows;
        std::vector<QRect> expected;
    } cases[] = {
        {"threeShareTheHeight",
         {1000, 600},
         {Sizeable(), Sizeable(), Sizeable()},
         {{0, 0, 1000, 200}, {0, 200, 1000, 200}, {0, 400, 1000, 200}}},
        {"oddHeightToTheLast",
         {900, 301},
         {Sizeable(), Sizeable()},
         {{0, 0, 900, 150}, {0, 150, 900, 151}}},
        {"indexKeepsItsSize",
         {1000, 600},
         {Sizeable(), Fixed(700, 150), Sizeable()},
         {{0, 0, 1000, 225}, {0, 225, 700, 150}, {0, 375, 1000, 225}}},
        {"aShortWindowLeavesItsRestToTheOthers",
         {1000, 600},
         {Sizeable(), {QSize(400, 100), QSize(200, 60), false, 120}, Sizeable()},
         {{0, 0, 1000, 240}, {0, 240, 1000, 120}, {0, 360, 1000, 240}}},
        {"indexWiderThanTheAreaStaysAtTheLeft",
         {600, 400},
         {Fixed(900, 100), Sizeable()},
         {{0, 0, 900, 100}, {0, 100, 600, 300}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TileHorizontally(c.area, c.windows), c.expected);
    }
}

// The area that the places leave uncovered, and whether any two of them overlap.
long long Uncovered(QSize area, const std::vector<QRect>& places) {
    long long covered = 0;
    for (const QRect& p : places) covered += static_cast<long long>(p.width()) * p.height();
    return static_cast<long long>(area.width()) * area.height() - covered;
}
bool AnyOverlap(const std::vector<QRect>& places) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            if (places[i].intersects(places[j])) return true;
        }
    }
    return false;
}

TEST(WindowArrangementTest, TileOfFourOrMoreFillsTheAreaInColumns) {
    const struct {
        int count;
        std::vector<int> columnTops;  // the tops of each window, column by column
        int columnWidth;
    } cases[] = {
        {4, {0, 300, 0, 300}, 500},
        {5, {0, 300, 0, 200, 400}, 500},
        {6, {0, 200, 400, 0, 200, 400}, 500},
        {9, {0, 200, 400, 0, 200, 400, 0, 200, 400}, 333},
        {11, {0, 200, 400, 0, 150, 300, 450, 0, 150, 300, 450}, 333},
    };
    const QSize area(1000, 600);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const std::vector<QRect> places =
            TileHorizontally(area, std::vector<ArrangedWindow>(c.count, Sizeable()));
        ASSERT_EQ(places.size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(Uncovered(area, places), 0) << "together they fill the area";
        EXPECT_FALSE(AnyOverlap(places));
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].top(), c.columnTops[i]) << i;
            EXPECT_GE(places[i].width(), c.columnWidth) << i;
        }
        EXPECT_EQ(places.back().right(), area.width() - 1) << "the last column reaches the edge";
    }
}

TEST(WindowArrangementTest, TileOfWindowsTallerThanTheirShareOverlapsThemInsideTheArea) {
    const QSize area(1000, 600);
    const std::vector<QRect> places =
        TileHorizontally(area, std::vector<ArrangedWindow>(5, Sizeable(250)));
    ASSERT_EQ(places.size(), 5u);
    ExpectInside(places, area);
    EXPECT_EQ(places[0], QRect(0, 0, 500, 300)) << "the column of two fits";
    EXPECT_EQ(places[1], QRect(0, 300, 500, 300));
    for (std::size_t i = 2; i < 5; ++i) {
        EXPECT_EQ(places[i].height(), 250) << i;
        EXPECT_EQ(places[i].left(), 500) << i;
    }
    EXPECT_GT(places[3].top(), places[2].top());
    EXPECT_GT(places[4].top(), places[3].top());
    EXPECT_EQ(places[4].bottom(), area.height() - 1) << "the last ends at the bottom edge";
}

TEST(WindowArrangementTest, ANewWindowGoesWhereItCoversTheLeastOfTheOpenOnes) {
    const struct {
        const char* name;
        std::vector<QRect> open;
        QSize size;
        QPoint expected;
    } cases[] = {
        {"noneOpenTheCorner", {}, {400, 300}, {0, 0}},
        {"besideTheFirst", {{0, 0, 400, 300}}, {400, 300}, {400, 0}},
        {"underWhenTheTopRowIsFull", {{0, 0, 500, 300}, {500, 0, 500, 300}}, {400, 300}, {0, 300}},
        {"theFreeGap", {{0, 0, 300, 600}, {700, 0, 300, 600}}, {400, 300}, {300, 0}},
        {"leastOverlapWhenNothingIsFree", {{0, 0, 666, 466}}, {666, 466}, {334, 134}},
        {"tooLargeForTheArea", {{0, 0, 100, 100}}, {1200, 900}, {0, 0}},
    };
    const QSize area(1000, 600);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceCoveringLeast(area, c.open, c.size), c.expected);
    }
}

TEST(WindowArrangementTest, CascadeStepsTheWindowsAndKeepsThemLargeAndInside) {
    const struct {
        const char* name;
        QSize area;
        int count;
        QSize size;  // of every window
        int stepX, stepY;
    } cases[] = {
        {"three", {1000, 600}, 3, {952, 552}, 24, 24},
        {"elevenShrinkTheSteps", {1000, 600}, 11, {760, 400}, 24, 20},
        {"one", {800, 500}, 1, {800, 500}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<QRect> places = Cascade(
            c.area, std::vector<ArrangedWindow>(static_cast<std::size_t>(c.count), Sizeable()));
        ASSERT_EQ(places.size(), static_cast<std::size_t>(c.count));
        ExpectInside(places, c.area);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(places[static_cast<std::size_t>(i)],
                      QRect(QPoint(i * c.stepX, i * c.stepY), c.size))
                << i;
        }
    }
    const std::vector<QRect> withIndex =
        Cascade({1000, 600}, {Sizeable(), Fixed(300, 200), Sizeable()});
    EXPECT_EQ(withIndex[1], QRect(24, 24, 300, 200)) << "a fixed window keeps its size";
}

// The real windows in the real frame: an index wider than the smaller frame, and every list
// window open.
class WindowArrangementInFrameTest : public MainFormTest {
protected:
    void OpenEveryWindow() {
        testkeys::TinyKey key = testkeys::UniformKey(12, 24);
        std::string index = "12 20 2\n";
        for (int g = 0; g < 12; ++g) {
            index += "Group " + std::to_string(g + 1) + "\n1\nButton\n" +
                     std::to_string(2 * g + 1) + " " + std::to_string(2 * g + 2) + "\n";
        }
        testkeys::WriteFile(dir_.file("wide.ind"), index);
        const std::string path = testkeys::WriteTinyKey(dir_, "wide", key);
        RegisterChildWindows(form_.get());
        OpenThroughMenu(path);
        ASSERT_TRUE(Manage::IsOpen(WindowKind::CharIndex));
        for (const char* button : {"ScoreButton", "ActiveButton", "HistoryButton", "DiffButton",
                                   "MatchButton", "MismatchButton"}) {
            form_->button(button)->click();
        }
        Manage::ShowCharSubset(0);
    }
};

TEST_F(WindowArrangementInFrameTest, TileAndCascadeKeepEveryWindowInsideAFrameThatKeepsItsSize) {
    const QSize clients[] = {{1600, 1200}, {1024, 768}};
    for (const QSize client : clients) {
        SCOPED_TRACE(std::to_string(client.width()) + "x" + std::to_string(client.height()));
        SetClientSize(client.width(), client.height());
        ASSERT_EQ(form_->clientArea()->size(), client);
        OpenEveryWindow();
        QMdiSubWindow* index = SubWindow(WindowKind::CharIndex);
        ASSERT_GT(index->maximumWidth(), 1024) << "the index is wider than the smaller frame";
        const QRect inside(QPoint(0, 0), form_->mdiArea()->viewport()->size());
        EXPECT_TRUE(inside.contains(index->geometry()))
            << "it opens inside the frame " << index->x() << "," << index->y() << " "
            << index->width() << "x" << index->height() << " in " << inside.width() << "x"
            << inside.height();
        auto* columns = index->findChild<QScrollArea*>("IndexColumns");
        ASSERT_NE(columns, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(columns->horizontalScrollBar()->maximum() > 0,
                  index->width() < index->maximumWidth())
            << "and scrolls what does not fit";
        for (const char* item : {"Tilewindows1", "Cascadewindows1", "Tilewindows1"}) {
            SCOPED_TRACE(item);
            form_->action(item)->trigger();
            QApplication::processEvents();
            EXPECT_EQ(form_->clientArea()->size(), client) << "the frame keeps its size";
            const QRect area(QPoint(0, 0), form_->mdiArea()->viewport()->size());
            for (QMdiSubWindow* window : form_->mdiArea()->subWindowList()) {
                EXPECT_TRUE(area.contains(window->geometry()))
                    << window->windowTitle().toStdString();
                if (window == index) continue;
                if (std::string(item) == "Cascadewindows1") {
                    EXPECT_GE(window->width(), area.width() * 2 / 3);
                    EXPECT_GE(window->height(), area.height() * 2 / 3);
                }
            }
            if (std::string(item) == "Tilewindows1") {
                std::vector<QRect> places;
                for (QMdiSubWindow* window : form_->mdiArea()->subWindowList())
                    places.push_back(window->geometry());
                EXPECT_FALSE(AnyOverlap(places)) << "tiled side by side";
                EXPECT_LT(Uncovered(area.size(), places) * 10,
                          static_cast<long long>(area.width()) * area.height())
                    << "and they fill nine tenths of the frame or more";
            }
        }
        Manage::CloseKey();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(WindowArrangementInFrameTest, WindowsOpenedFromAnotherOpenBesideItAsLargeAsTheirList) {
    SetClientSize(1600, 1200);
    testkeys::TinyKey key = testkeys::UniformKey(4, 6, '+');
    key.rows[2] = "+-+-";
    key.rows[3] = "-+--";  // scored present, it leaves one taxon
    testkeys::WriteFile(dir_.file("oak.ind"), "1 20 2\nLeaves\n1\nShape\n1 4\n");
    RegisterChildWindows(form_.get());
    OpenThroughMenu(testkeys::WriteTinyKey(dir_, "oak", key));
    QMdiArea* area = form_->mdiArea();
    const struct {
        const char* name;
        const char* sourceButton;  // opens the source, or nullptr when it is open
        WindowKind source, opened;
        std::function<void()> open;
    } cases[] = {
        {"subsetFromTheIndex", nullptr, WindowKind::CharIndex, WindowKind::CharSubset,
         [] { Manage::ShowCharSubset(0); }},
        {"missFromTheRanking", "MismatchButton", WindowKind::TaxMismatch, WindowKind::CharMiss,
         [] {
             Util::SelectState(2, Util::srPresent);
             Manage::ShowCharMiss(1, "Taxon 2");
         }},
        {"oneTaxonLeftFromTheScore", "ScoreButton", WindowKind::CharScore, WindowKind::TaxMatch,
         [] {
             Manage::ResetKey();
             Manage::ScoreAndRefresh(3, Util::srPresent);
         }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.sourceButton != nullptr) form_->button(c.sourceButton)->click();
        ASSERT_FALSE(Manage::IsOpen(c.opened));
        QMdiSubWindow* source = SubWindow(c.source);
        ASSERT_NE(source, nullptr);
        area->setActiveSubWindow(source);
        c.open();
        QApplication::processEvents();
        QMdiSubWindow* opened = SubWindow(c.opened);
        ASSERT_NE(opened, nullptr);
        EXPECT_FALSE(opened->geometry().intersects(source->geometry()))
            << "covers the window it came from";
        EXPECT_TRUE(QRect(QPoint(0, 0), area->viewport()->size()).contains(opened->geometry()));
        EXPECT_LT(opened->height(), area->viewport()->height() / 3)
            << "a short list, a short window";
        EXPECT_LT(opened->width(), area->viewport()->width() / 2);
    }
}

// A Subset window sizes to the rows of the entry it shows, each time it is given another, and
// its rows leave out the character's name that its caption already shows.
TEST_F(WindowArrangementInFrameTest, EachSubsetSizesToItsOwnRows) {
    SetClientSize(1600, 1000);
    testkeys::TinyKey key = testkeys::UniformKey(4, 6, '+');
    key.states = {"Spines: absent",
                  "Spines: present",
                  "Standard petal main colour: Orange with darker veins toward the base",
                  "Standard petal main colour: Pink fading to white at the margins",
                  "Standard petal main colour: Red",
                  "Standard petal main col: Yellow"};
    key.rows = {"++--", "--++", "+-+-", "-+-+", "+--+", "-++-"};
    testkeys::WriteFile(dir_.file("pea.ind"),
                        "1 20 2\nFlower\n2\nSpines\n1 2\nStandard petal main colour\n3 6\n");
    RegisterChildWindows(form_.get());
    OpenThroughMenu(testkeys::WriteTinyKey(dir_, "pea", key));
    ASSERT_TRUE(Manage::IsOpen(WindowKind::CharIndex));
    Manage::ShowCharSubset(0);
    QApplication::processEvents();
    auto* subset = dynamic_cast<TListForm*>(SubWindow(WindowKind::CharSubset));
    ASSERT_NE(subset, nullptr);
    const QSize spines = subset->size();
    EXPECT_EQ(subset->KivoListBox->LineAt(0), "   absent");
    Manage::ShowCharSubset(1);
    QApplication::processEvents();
    ASSERT_EQ(SubWindow(WindowKind::CharSubset), subset) << "the same window, reused";
    EXPECT_EQ(subset->windowTitle(), "Flower:  Standard petal main colour");
    EXPECT_EQ(subset->KivoListBox->LineAt(0), "   Orange with darker veins toward the base");
    EXPECT_EQ(subset->KivoListBox->LineAt(3), "   Yellow") << "a name cut short is left out too";
    const QSize colours = subset->size();
    EXPECT_GT(colours.width(), spines.width()) << "longer rows, a wider window";
    EXPECT_GT(colours.height(), spines.height()) << "more rows, a taller window";
    EXPECT_GE(subset->widget()->width(),
              TChildForm::ListContentSize(subset->Panel1, subset->KivoListBox).width())
        << "no row is cut";
    const QRect area(QPoint(0, 0), form_->mdiArea()->viewport()->size());
    EXPECT_TRUE(area.contains(subset->geometry()));
    Manage::ShowCharSubset(0);
    QApplication::processEvents();
    EXPECT_EQ(subset->size(), spines) << "and smaller again for the short entry";

    EXPECT_EQ(TCharSubset::OwnPart("Leaf: lobed", "Leaf shape"), "Leaf: lobed")
        << "another character's name stays";
    EXPECT_EQ(TCharSubset::OwnPart("Bark: ", "Bark"), "Bark: ");
    EXPECT_EQ(TCharSubset::OwnPart("Evergreen", "Leaf fall"), "Evergreen");
}

// The Matching Taxa window sizes to its list within a third of the frame's width, and grows
// when the list grows, until the user sizes it.
TEST_F(WindowArrangementInFrameTest, MatchingTaxaSizesToItsListAndGrowsWithIt) {
    SetClientSize(1600, 1000);
    testkeys::TinyKey key = testkeys::UniformKey(11, 2, '+');
    key.taxa = {"Acanthus mollis", "Acacia dealbata",
                "Acer pseudoplatanus subsp. pseudoplatanus var. longissimus"};
    for (int t = 3; t < 11; ++t) key.taxa.push_back("Taxon " + std::to_string(t + 1));
    key.rows = {"+----------", "++---------"};
    RegisterChildWindows(form_.get());
    OpenThroughMenu(testkeys::WriteTinyKey(dir_, "acan", key));
    const QSize area = form_->mdiArea()->viewport()->size();
    Manage::ScoreAndRefresh(0, Util::srPresent);  // Acanthus alone
    QApplication::processEvents();
    auto* match = dynamic_cast<TListForm*>(SubWindow(WindowKind::TaxMatch));
    ASSERT_NE(match, nullptr);
    const QSize one = match->size();
    EXPECT_LT(one.height(), area.height() / 3);
    Manage::ResetKey();  // all eleven
    QApplication::processEvents();
    EXPECT_GT(match->height(), one.height()) << "eleven taxa, a taller window";
    EXPECT_GE(match->widget()->width(),
              TChildForm::ListContentSize(match->Panel1, match->KivoListBox).width())
        << "the longest name shows whole";
    EXPECT_LE(match->width(), area.width() / 3);
    EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(match->geometry()));
    const QSize eleven = match->size();
    Manage::ScoreAndRefresh(1, Util::srPresent);  // two
    QApplication::processEvents();
    EXPECT_EQ(match->size(), eleven) << "a shorter list does not shrink it";

    match->resize(300, 200);  // the user's size
    Manage::ResetKey();
    QApplication::processEvents();
    EXPECT_EQ(match->size(), QSize(300, 200)) << "the user's size is kept";

    // Opened for two taxa, it is no larger than they need.
    match->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Manage::ScoreAndRefresh(1, Util::srPresent);
    form_->button("MatchButton")->click();
    QApplication::processEvents();
    match = dynamic_cast<TListForm*>(SubWindow(WindowKind::TaxMatch));
    ASSERT_NE(match, nullptr);
    EXPECT_LT(match->height(), area.height() / 3);
    EXPECT_LE(match->width(), area.width() / 3);
}

}  // namespace

namespace {

TEST(WindowArrangementTest, AWindowOpenedFromAnotherGoesBesideItNeverOverIt) {
    const QSize area(1200, 800);
    const struct {
        const char* name;
        QRect source;
        QSize wanted;
        QRect expected;
    } cases[] = {
        {"rightOfACentredIndex", {300, 200, 500, 300}, {350, 200}, {800, 200, 350, 200}},
        {"belowWhenTheRightIsTooNarrow", {0, 0, 1000, 300}, {350, 200}, {0, 300, 350, 200}},
        {"leftOfAWindowAtTheRightEdge", {700, 0, 500, 800}, {350, 900}, {350, 0, 350, 800}},
        {"aboveAWindowAtTheBottom", {0, 500, 1200, 300}, {400, 200}, {0, 300, 400, 200}},
        {"theRoomiestSideWhenNothingFits", {100, 100, 1000, 650}, {600, 400}, {100, 0, 600, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect place = PlaceBeside(area, c.source, c.wanted);
        EXPECT_EQ(place, c.expected);
        EXPECT_FALSE(place.intersects(c.source));
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(place));
    }
}

}  // namespace
