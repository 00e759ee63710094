// The Edit menu of the editor's main window: undo and redo of the key's history.
#include <QAction>
#include <QMenuBar>
#include <QTabWidget>

#include "kivoedit/ui/EditorPage.h"
#include "kivoedit/ui/FKivoEditMain.h"

// Builds the Edit menu and steps the document's history back and forth. The menu actions run
// through RunGuarded into the click methods, which move the document one step and then call
// AfterHistoryStep for the pages. Captions and enabled states come from the document, both here
// and on each HistoryChanged notification. FDocument must exist before the menu is built, because
// the last step reads it.
void TfrmKivoEditMain::BuildEditMenu() {
    QMenu* edit = menuBar()->addMenu("&Edit");
    edit->setObjectName("Edit1");
    EditUndo = edit->addAction("&Undo");
    EditUndo->setObjectName("EditUndo");
    EditUndo->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Z));
    connect(EditUndo, &QAction::triggered, this,
            [this] { RunGuarded([this] { EditUndoClick(); }); });
    EditRedo = edit->addAction("&Redo");
    EditRedo->setObjectName("EditRedo");
    EditRedo->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z),
                            QKeySequence(Qt::ControlModifier | Qt::Key_Y)});
    connect(EditRedo, &QAction::triggered, this,
            [this] { RunGuarded([this] { EditRedoClick(); }); });
    edit->addSeparator();
    BuildClipboardActions(edit);
    edit->addSeparator();
    BuildFindActions(edit);
    UpdateEditActions();
}

void TfrmKivoEditMain::UpdateEditActions() {
    const kivoedit::KeyDocument& document = Document();
    EditUndo->setEnabled(document.CanUndo());
    EditUndo->setText(document.CanUndo() ? "&Undo " + QString::fromStdString(document.UndoName())
                                         : QString("&Undo"));
    EditRedo->setEnabled(document.CanRedo());
    EditRedo->setText(document.CanRedo() ? "&Redo " + QString::fromStdString(document.RedoName())
                                         : QString("&Redo"));
}

void TfrmKivoEditMain::EditUndoClick() {
    if (!Document().CanUndo()) return;
    Document().Undo();
    AfterHistoryStep();
}

void TfrmKivoEditMain::EditRedoClick() {
    if (!Document().CanRedo()) return;
    Document().Redo();
    AfterHistoryStep();
}

void TfrmKivoEditMain::AfterHistoryStep() {
    const EditorPage* shown = ShownPage();
    for (EditorPage* page : AllPages()) page->AfterHistoryStep(page == shown);
}
