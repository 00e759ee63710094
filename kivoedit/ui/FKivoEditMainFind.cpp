// Find on the editor's tree pages and grid: the find bar under the pages asks the page shown for
// the next taxon or state whose name holds every typed word.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/EditorPage.h"
#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/ui/FindBar.h"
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
    connect(FindBar, &::FindBar::Closed, this, [this] { ShownPage()->FocusMainView(); });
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
    EditorPage* page = ShownPage();
    if (page->FocusOwnFindBox()) return;
    if (!KeyIsOpen() || !page->Offers(EditCommand::FindAgain)) return;
    DataPage->FindOpened();  // the grid looks from its current row
    FindBar->Open();
}

// Typing looks from the current item on, so that it stays while it still matches; F3 and
// Return look from the next one.
void TfrmKivoEditMain::FindNext(bool forward, bool typed) {
    EditorPage* page = ShownPage();
    if (!KeyIsOpen() || FindBar->isHidden() || !page->Offers(EditCommand::FindAgain)) return;
    const std::string query = platform::FromQString(FindBar->Text()).value_or(std::string());
    FindBar->ShowFound(page->FindItem(query, forward, typed));
}
