// Find on the editor's tree pages and grid: the find bar under the pages goes to the next
// taxon or state whose name holds every typed word.
#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include "kivoedit/model/NameFinder.h"
#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/ui/FindBar.h"
#include "kivoedit/ui/KeyTree.h"
#include "kivoedit/ui/TextCodec.h"
#include "platform/qt/QtText.h"

namespace {

std::vector<std::string> Texts(const kivoedit::KeyDocument& document, kivoedit::KeySide side) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(document.Count(side)));
    for (const kivoedit::KeyItem& item : document.Items(side)) texts.push_back(item.text);
    return texts;
}

}  // namespace

QWidget* TfrmKivoEditMain::BuildCentralWidget() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PageControl, 1);
    FindBar = new TFindBar(central);
    layout->addWidget(FindBar);
    connect(FindBar, &TFindBar::FindRequested, this,
            [this](bool forward, bool typed) { FindNext(forward, typed); });
    connect(FindBar, &TFindBar::Closed, this, [this] {
        QWidget* page = PageControl->currentWidget();
        if (page == DataPage) DataGrid->setFocus();
        if (page == TaxPage) TaxTree->setFocus();
        if (page == ChrPage) ChrTree->setFocus();
    });
    return central;
}

void TfrmKivoEditMain::BuildFindActions(QMenu* edit) {
    auto add = [this, edit](const char* name, const char* caption, const QKeySequence& key,
                            const std::function<void()>& run) {
        QAction* item = edit->addAction(caption);
        item->setObjectName(name);
        item->setShortcut(key);
        connect(item, &QAction::triggered, this, [run] { run(); });
        return item;
    };
    EditFind = add("EditFind", "&Find...", QKeySequence(Qt::ControlModifier | Qt::Key_F),
                   [this] { EditFindClick(); });
    EditFindNext = add("EditFindNext", "Find &next", QKeySequence(Qt::Key_F3),
                       [this] { FindNext(true, false); });
    EditFindPrevious =
        add("EditFindPrevious", "Find &previous", QKeySequence(Qt::ShiftModifier | Qt::Key_F3),
            [this] { FindNext(false, false); });
}

void TfrmKivoEditMain::EditFindClick() {
    QWidget* page = PageControl->currentWidget();
    if (!KeyIsOpen() || (page != TaxPage && page != ChrPage && page != DataPage)) return;
    FFindInGrid = -1;  // the grid looks from its current row
    FindBar->Open();
}

// Typing looks from the current item on, so that it stays while it still matches; F3 and
// Return look from the next one.
void TfrmKivoEditMain::FindNext(bool forward, bool typed) {
    QWidget* page = PageControl->currentWidget();
    if (!KeyIsOpen() || FindBar->isHidden()) return;
    const std::string query = platform::FromQString(FindBar->Text()).value_or(std::string());
    if (page == TaxPage || page == ChrPage) {
        TreePage& tree = page == TaxPage ? TaxSide() : ChrSide();
        const int found = kivoedit::FindName(Texts(*FDocument, SideOf(tree)), query,
                                             IndexOf(tree.tree->currentItem()), forward, typed);
        FindBar->ShowFound(found >= 0);
        if (found < 0) return;
        QTreeWidgetItem* item = tree.tree->Root()->child(found);
        tree.tree->setCurrentItem(item);
        tree.tree->scrollToItem(item);
    } else if (page == DataPage) {
        // The rows' taxa, then the columns' states, as one list.
        std::vector<std::string> names = Texts(*FDocument, kivoedit::KeySide::Taxa);
        const int taxa = static_cast<int>(names.size());
        for (std::string& state : Texts(*FDocument, kivoedit::KeySide::States)) {
            names.push_back(std::move(state));
        }
        const int from = FFindInGrid >= 0 ? FFindInGrid : FGridRow;
        const int found = kivoedit::FindName(names, query, from, forward, typed);
        FindBar->ShowFound(found >= 0);
        if (found < 0) return;
        FFindInGrid = found;
        if (found < taxa) {
            SetGridCurrent(FGridCol, found);
        } else {
            SetGridCurrent(found - taxa + 1, FGridRow);
        }
    }
}
