// Edit/Move to...: the selected taxon or state of the shown list page moves to a given number,
// for lists too long to drag along.
#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidgetItem>

#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/ui/KeyTreePage.h"
#include "platform/Dialogs.h"

void TfrmKivoEditMain::BuildMoveToAction(QMenu* edit) {
    EditMoveTo = edit->addAction("&Move to...");
    EditMoveTo->setObjectName("EditMoveTo");
    connect(EditMoveTo, &QAction::triggered, this,
            [this] { RunGuarded([this] { EditMoveToClick(); }); });
}

KeyTreePage* TfrmKivoEditMain::ShownTreePage() {
    if (!KeyIsOpen()) return nullptr;
    if (PageControl->currentWidget() == TaxPage) return TaxPage;
    if (PageControl->currentWidget() == ChrPage) return ChrPage;
    return nullptr;
}

void TfrmKivoEditMain::EditMoveToClick() {
    KeyTreePage* page = ShownTreePage();
    QTreeWidgetItem* selected = page ? page->SelectedItem() : nullptr;
    if (!selected) {
        platform::ShowMessage(
            platform::MessageKind::Information,
            "Select a taxon on the Taxa page, or a character state on the Character "
            "states page, to move it to another number.");
        return;
    }
    const int count = Document().Count(page->Side());
    const int at = selected->parent()->indexOfChild(selected);
    bool chosen = false;
    const int number = QInputDialog::getInt(
        this, "Move to",
        QString("Move \u201C%1\u201D to number (1 to %2):").arg(selected->text(0)).arg(count),
        at + 1, 1, count, 1, &chosen);
    if (chosen) MoveSelectedItemTo(number);
}

bool TfrmKivoEditMain::MoveSelectedItemTo(int number) {
    KeyTreePage* page = ShownTreePage();
    return page && page->MoveSelectedTo(number);
}
