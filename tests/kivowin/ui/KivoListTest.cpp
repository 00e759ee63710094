#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <vector>

#include "kivowin/ui/FormStyle.h"
#include "kivowin/ui/KivoList.h"
#include "kivowin/ui/KivoListModel.h"
#include "tests/kivowin/ui/UiFixture.h"

namespace {

class KivoListTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        testkeys::TinyKey key;
        key.taxa = {"Abies", "Picea", "Larix"};
        key.states = {"Leaves needles", "Leaves scales", "Cones erect", "Cones hanging"};
        // One row for each state, with one cell for each taxon in the order above.
        key.rows = {"+++", "---", "+--", "-++"};
        OpenKey(key);
    }

    void Fill(TKivoListBox& list) {
        for (int s = 0; s < Util::StateCount(); ++s) list.AddItem(MakeIndicator(ikState, s));
    }
};

TEST_F(KivoListTest, SelectionAndEntryHeights) {
    TKivoListBox list;
    EXPECT_EQ(list.SelectedIndic(), -1);
    Fill(list);
    EXPECT_EQ(list.SelectedIndic(), -1);
    list.SelectPosition(2);
    EXPECT_EQ(list.SelectedIndic(), 2);
    list.DeleteItem(0);
    list.SelectPosition(0);
    EXPECT_EQ(list.SelectedIndic(), 1);
    list.Clear();
    EXPECT_EQ(list.SelectedIndic(), -1);

    list.setFont(formstyle::SystemFont(13));
    EXPECT_EQ(list.EntryHeight(), 16);
    list.setFont(formstyle::SystemFont(17));
    EXPECT_EQ(list.EntryHeight(), 21);
}

// The widths a list window sizes itself by are measured once a text, and again in a new font.
TEST_F(KivoListTest, BoldTextWidthsFollowTheFont) {
    TKivoListBox list;
    list.setFont(formstyle::SystemFont(13));
    const int small = list.BoldTextWidth("Cones hanging");
    EXPECT_GT(small, list.BoldTextWidth("Cones"));
    EXPECT_EQ(list.BoldTextWidth("Cones hanging"), small);
    list.setFont(formstyle::SystemFont(26));
    EXPECT_GT(list.BoldTextWidth("Cones hanging"), small) << "a larger font, a wider text";
}

TEST_F(KivoListTest, KeyboardMovesAndEnterActsAsDoubleClick) {
    TKivoListBox list;
    Fill(list);
    list.show();
    QSignalSpy clicks(&list, &TKivoListBox::Click);
    QSignalSpy doubles(&list, &TKivoListBox::DblClick);
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(doubles.count(), 0) << "Enter with nothing selected";
    list.SelectPosition(0);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.SelectedIndic(), 1);
    // The one Click comes from the Down key. SelectPosition, a selection made by code, emits none.
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(list.SelectedIndic(), 3);
    QTest::keyClick(&list, Qt::Key_Return);
    // Qt reports the main Return key and the keypad's Enter as two different keys, and both have
    // to work.
    QTest::keyClick(&list, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(doubles.count(), 2);

    const QRect second = list.visualRect(list.Model()->index(1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(list.SelectedIndic(), 1);
    // Down, End and this mouse click make three; the Enter keys add no Click.
    EXPECT_EQ(clicks.count(), 3);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(doubles.count(), 3);
}

TEST_F(KivoListTest, ModelKeepsItsContract) {
    KivoListModel model;
    // Made before the first change, so that it sees the signals of each one. Fatal stops the run
    // at the first breach of Qt's model rules.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.Add(MakeIndicator(ikState, 0));
    model.Insert(0, MakeIndicator(ikState, 1));
    // Position 5 lies past the end of a list of two, and the item goes to the end, at position 2.
    model.Insert(5, MakeIndicator(ikTaxon, 2));
    ASSERT_EQ(model.Count(), 3);
    EXPECT_EQ(model.Item(0)->Index, 1);
    EXPECT_EQ(model.Item(2)->Kind, ikTaxon);
    EXPECT_EQ(model.data(model.index(1)).toString(), "   Leaves needles");
    model.Delete(1);
    model.Delete(7);
    EXPECT_EQ(model.Count(), 2);
    std::vector<std::unique_ptr<TIndicatorObj>> items;
    items.push_back(MakeIndicator(ikState, 3));
    model.Assign(std::move(items));
    EXPECT_EQ(model.Count(), 1);
    model.Clear();
    EXPECT_EQ(model.Count(), 0);
    EXPECT_EQ(model.Item(0), nullptr);
}

TEST_F(KivoListTest, AListOnDemandMakesOnlyTheRowsAskedForAndKeepsThemInPlace) {
    // 400 rows standing for the key's four states in turn; `made` counts each row made.
    TKivoListBox list;
    QAbstractItemModelTester tester(list.Model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::vector<int> made(400, 0);
    const auto fill = [&] {
        list.AssignOnDemand(made.size(), [&made](std::size_t i) {
            ++made[i];
            return MakeIndicator(ikState, static_cast<int>(i % 4));
        });
    };
    fill();
    list.resize(300, 120);
    list.show();
    list.viewport()->repaint();
    EXPECT_EQ(list.Count(), 400);
    EXPECT_EQ(made[0], 1) << "the first row shows";
    const int shown = static_cast<int>(std::count(made.begin(), made.end(), 1));
    EXPECT_LT(shown, 20) << "only the rows that show are made";
    EXPECT_EQ(list.LineAt(398), "   Cones erect");
    EXPECT_EQ(list.Item(398), list.Item(398)) << "made once, then kept";
    EXPECT_EQ(made[398], 1);
    list.SelectPosition(201);
    EXPECT_EQ(list.SelectedIndic(), 1);

    // Rows inserted or deleted: the rows keep their items, those made later too.
    list.DeleteItem(0);
    ASSERT_EQ(list.Count(), 399);
    for (int position : {0, 1, 2, 396, 398})
        EXPECT_EQ(list.Item(position)->Index, (position + 1) % 4);
    list.InsertItem(0, MakeIndicator(ikTaxon, 2));
    list.InsertItem(0, MakeIndicator(ikTaxon, 1));
    ASSERT_EQ(list.Count(), 401);
    EXPECT_EQ(list.Item(0)->Kind, ikTaxon);
    EXPECT_EQ(list.Item(1)->Kind, ikTaxon);
    for (int position : {2, 3, 4, 5, 400})
        EXPECT_EQ(list.Item(position)->Index, (position - 1) % 4);
    EXPECT_EQ(*std::max_element(made.begin(), made.end()), 1) << "no row is made twice";

    // A new fill forgets the old rows; a plain one after it is not made on demand.
    fill();
    EXPECT_EQ(list.Item(5)->Index, 1);
    EXPECT_EQ(made[5], 2);
    list.Clear();
    list.AddItem(MakeIndicator(ikState, 3));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(0)->Index, 3);
}

TEST_F(KivoListTest, AScoreOnlyRepaintsTheLines) {
    TKivoListBox list;
    list.resize(300, 120);
    Fill(list);
    list.show();
    const TIndicatorObj* first = list.Item(0);
    const QImage before = list.grab().toImage();
    // A model reset would make the view drop its selection and current line, so the new score has
    // to reach the screen by repainting alone.
    QSignalSpy resets(list.Model(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(list.Model(), &QAbstractItemModel::dataChanged);

    Util::SelectState(0, Util::srPresent);
    list.RepaintItems();

    EXPECT_EQ(list.LineAt(0), "  +Leaves needles");
    EXPECT_EQ(list.Item(0), first) << "the item is the same, not rebuilt";
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_NE(list.grab().toImage(), before) << "the drawn line follows the score";
}

}  // namespace
