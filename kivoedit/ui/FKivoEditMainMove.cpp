// Edit/Move to...: the page shown moves its selected item to a given number, for lists too
// long to drag along.
#include <QAction>
#include <QMenu>
#include <QTabWidget>

#include "kivoedit/ui/EditorPage.h"
#include "kivoedit/ui/FKivoEditMain.h"
#include "platform/Dialogs.h"

// Takes the tree page on show, asks for a number within its list and hands the answer to
// MoveSelectedItemTo, which looks the page up again and lets it do the move. With no list page
// shown or nothing selected, a message says what to select first. The menu action runs all this
// inside RunGuarded.
void TfrmKivoEditMain::BuildMoveToAction(QMenu* edit) {
    EditMoveTo = edit->addAction("&Move to...");
    EditMoveTo->setObjectName("EditMoveTo");
    connect(EditMoveTo, &QAction::triggered, this,
            [this] { RunGuarded([this] { EditMoveToClick(); }); });
}

void TfrmKivoEditMain::EditMoveToClick() {
    if (KeyIsOpen() && ShownPage()->AskMoveTo()) return;
    platform::ShowMessage(platform::MessageKind::Information,
                          "Select a taxon on the Taxa page, or a character state on the Character "
                          "states page, to move it to another number.");
}

bool TfrmKivoEditMain::MoveSelectedItemTo(int number) {
    return KeyIsOpen() && ShownPage()->MoveSelectedTo(number);
}
