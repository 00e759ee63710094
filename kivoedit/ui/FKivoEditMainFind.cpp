// Find on the editor's tree pages and grid: the find bar under the pages asks the page shown for
// the next taxon or state whose name holds every typed word.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/ui/FindBar.h"
#include "kivoedit/ui/IndexPage.h"
#include "kivoedit/ui/KeyTree.h"
#include "kivoedit/ui/KeyTreePage.h"
#include "kivoedit/ui/TextCodec.h"
#include "platform/qt/QtText.h"

QWidget* TfrmKivoEditMain::BuildCentralWidget() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PageControl, 1);
    FindBar = new ::FindBar(central);
    layout->addWidget(FindBar);
    connect(FindBar, &::FindBar::FindRequested, this,
            [this](bool forward, bool typed) { FindNext(forward, typed); });
    connect(FindBar, &::FindBar::Closed, this, [this] {
        QWidget* page = PageControl->currentWidget();
        if (page == DataPage) DataPage->DataGrid->setFocus();
        if (page == TaxPage) TaxPage->Tree->setFocus();
        if (page == ChrPage) ChrPage->Tree->setFocus();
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
    if (page == IndexPage) {
        IndexPage->EditFind->setFocus();
        IndexPage->EditFind->selectAll();
        return;
    }
    if (!KeyIsOpen() || (page != TaxPage && page != ChrPage && page != DataPage)) return;
    DataPage->FindOpened();  // the grid looks from its current row
    FindBar->Open();
}

// Typing looks from the current item on, so that it stays while it still matches; F3 and
// Return look from the next one.
void TfrmKivoEditMain::FindNext(bool forward, bool typed) {
    QWidget* page = PageControl->currentWidget();
    if (!KeyIsOpen() || FindBar->isHidden()) return;
    const std::string query = platform::FromQString(FindBar->Text()).value_or(std::string());
    if (KeyTreePage* tree = ShownTreePage()) {
        FindBar->ShowFound(tree->Find(query, forward, typed));
    } else if (page == DataPage) {
        FindBar->ShowFound(DataPage->Find(query, forward, typed));
    }
}
