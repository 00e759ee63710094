// The list and data pages on a document of their own, without the main window: they follow the
// document's changes and send their edits to it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <functional>
#include <string>
#include <vector>

#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/KeyTree.h"
#include "kivoedit/ui/KeyTreePage.h"
#include "platform/ScriptedDialogs.h"

namespace {

using kivoedit::KeySide;

// Three taxa and two states, every cell unknown.
void ResetOaks(kivoedit::KeyDocument& document) {
    kivoedit::DataGridCells cells;
    cells.Fill(3, 3, '?');
    document.Reset("Oaks\n", {"Quercus robur", "Quercus petraea", "Quercus cerris"},
                   {"Leaves lobed", "Acorn stalked"}, std::move(cells), false);
}

std::vector<QString> TreeTexts(const KeyTreePage& page) {
    std::vector<QString> texts;
    QTreeWidgetItem* root = page.Tree->Root();
    for (int i = 0; root && i < root->childCount(); ++i) texts.push_back(root->child(i)->text(0));
    return texts;
}

TEST(KeyTreePage, FollowsItsOwnSideOfTheDocumentAndRenamesThroughIt) {
    platform::ScriptedDialogs dialogs;
    kivoedit::KeyDocument document;
    KeyTreePage taxa(&document, KeySide::Taxa);
    KeyTreePage states(&document, KeySide::States);
    for (KeyTreePage* page : {&taxa, &states}) page->KeyIsOpen = [] { return true; };
    ResetOaks(document);
    ASSERT_EQ(TreeTexts(taxa).size(), 3u);
    ASSERT_EQ(TreeTexts(states).size(), 2u);

    // A taxon inserted in the document shows on the taxa page only.
    document.InsertItem(KeySide::Taxa, 1);
    EXPECT_EQ(TreeTexts(taxa),
              (std::vector<QString>{"Quercus robur", "", "Quercus petraea", "Quercus cerris"}));
    EXPECT_EQ(TreeTexts(states), (std::vector<QString>{"Leaves lobed", "Acorn stalked"}));
    document.Undo();
    EXPECT_EQ(TreeTexts(taxa).size(), 3u);

    // Typed in edit mode, the name goes to the document; an undo brings the box back with it.
    taxa.EnableEditing();  // as for a key opened
    taxa.EditButton->click();
    taxa.Tree->setCurrentItem(taxa.Tree->Root()->child(2));
    taxa.Edit->setText("Quercus suber");
    EXPECT_EQ(document.TaxonText(2), "Quercus suber");
    EXPECT_EQ(TreeTexts(taxa)[2], "Quercus suber");
    document.Undo();
    EXPECT_EQ(document.TaxonText(2), "Quercus cerris");
    EXPECT_EQ(taxa.Edit->text(), "Quercus cerris");
    EXPECT_EQ(TreeTexts(taxa)[2], "Quercus cerris");
    EXPECT_EQ(document.Texts(KeySide::States),
              (std::vector<std::string>{"Leaves lobed", "Acorn stalked"}));
}

// The Data page's taxon box renames the taxon it was filled with, even when the list changes
// under it before the grid is arranged again.
struct ListChange {
    const char* name;
    std::function<void(kivoedit::KeyDocument&)> change;
    std::vector<std::string> taxaAfterTyping;
};

// A Data page on the oaks, with a key open.
class OaksDataPage : public ::testing::Test {
protected:
    OaksDataPage() {
        page.KeyIsOpen = [] { return true; };
        ResetOaks(document);
    }

    platform::ScriptedDialogs dialogs;
    kivoedit::KeyDocument document;
    ::DataPage page{&document, 200};
};

class DataPageBox : public OaksDataPage, public ::testing::WithParamInterface<ListChange> {};

TEST_P(DataPageBox, RenamesTheTaxonItShows) {
    page.EnableEditing();  // as for a key opened
    page.SpeedButtonTaxEdit->click();
    page.SetGridCurrent(1, 1);
    ASSERT_EQ(page.EditTax->text(), "Quercus petraea");

    GetParam().change(document);
    page.EditTax->setText("Renamed");
    EXPECT_EQ(document.Texts(KeySide::Taxa), GetParam().taxaAfterTyping);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataPageBox,
    ::testing::Values(ListChange{"NoChange",
                                 [](kivoedit::KeyDocument&) {},
                                 {"Quercus robur", "Renamed", "Quercus cerris"}},
                      ListChange{"InsertBefore",
                                 [](kivoedit::KeyDocument& d) { d.InsertItem(KeySide::Taxa, 0); },
                                 {"", "Quercus robur", "Renamed", "Quercus cerris"}},
                      ListChange{"InsertAfter",
                                 [](kivoedit::KeyDocument& d) { d.InsertItem(KeySide::Taxa, 2); },
                                 {"Quercus robur", "Renamed", "", "Quercus cerris"}},
                      ListChange{"DeleteBefore",
                                 [](kivoedit::KeyDocument& d) { d.DeleteItem(KeySide::Taxa, 0); },
                                 {"Renamed", "Quercus cerris"}},
                      ListChange{"MovedToTheEnd",
                                 [](kivoedit::KeyDocument& d) { d.MoveItem(KeySide::Taxa, 1, 2); },
                                 {"Quercus robur", "Quercus cerris", "Renamed"}},
                      ListChange{"OtherMovedOverIt",
                                 [](kivoedit::KeyDocument& d) { d.MoveItem(KeySide::Taxa, 2, 0); },
                                 {"Quercus cerris", "Quercus robur", "Renamed"}},
                      // The taxon shown is gone: typing renames nothing.
                      ListChange{"ItselfDeleted",
                                 [](kivoedit::KeyDocument& d) { d.DeleteItem(KeySide::Taxa, 1); },
                                 {"Quercus robur", "Quercus cerris"}},
                      // A state inserted leaves the taxon box as it is.
                      ListChange{"StateInserted",
                                 [](kivoedit::KeyDocument& d) { d.InsertItem(KeySide::States, 0); },
                                 {"Quercus robur", "Renamed", "Quercus cerris"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OaksDataPage, TypedCodesGoToTheDocumentAndTheEntryModeSteps) {
    page.SetGridCurrent(2, 0);  // the last state of the first taxon
    QTest::keyClick(page.DataGrid, '+');
    EXPECT_EQ(document.Cell(1, 0), "+");
    EXPECT_EQ(page.GridCol(), 1);  // by taxon: on to the next taxon's first state
    EXPECT_EQ(page.GridRow(), 1);

    page.SetEntryMode(2);
    page.SetGridCurrent(1, 2);  // the last taxon of the first state
    QTest::keyClick(page.DataGrid, '2');
    EXPECT_EQ(document.Cell(0, 2), "-");
    EXPECT_EQ(page.GridCol(), 2);  // by state: on to the next state's first taxon
    EXPECT_EQ(page.GridRow(), 0);

    QTest::keyClick(page.DataGrid, 'x');  // not a code: the cell stays
    EXPECT_EQ(document.Cell(0, 2), "-");
    document.Undo();
    EXPECT_EQ(document.Cell(0, 2), "?");
}

}  // namespace
