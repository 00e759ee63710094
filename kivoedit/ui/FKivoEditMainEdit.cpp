// The Edit menu of the editor's main window: undo and redo of the key's history, and the
// shortcuts that reach it from the text boxes and the grid.
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>

#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/ui/KeyTree.h"

namespace {

bool IsHistoryKey(const QKeyEvent& key) {
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

}  // namespace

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

    // The text boxes would undo their own typing; the key's history holds it.
    Memo->setUndoRedoEnabled(false);
    for (QObject* box : std::initializer_list<QObject*>{Memo, EditTax, EditChr, EditDataPageTax,
                                                        EditDataPageChr}) {
        box->installEventFilter(this);
    }
    UpdateEditActions();
}

void TfrmKivoEditMain::UpdateEditActions() {
    const kivoedit::KeyDocument& document = *FDocument;
    EditUndo->setEnabled(document.CanUndo());
    EditUndo->setText(document.CanUndo() ? "&Undo " + QString::fromStdString(document.UndoName())
                                         : QString("&Undo"));
    EditRedo->setEnabled(document.CanRedo());
    EditRedo->setText(document.CanRedo() ? "&Redo " + QString::fromStdString(document.RedoName())
                                         : QString("&Redo"));
}

bool TfrmKivoEditMain::RouteHistoryShortcut(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const QKeyEvent& key = *static_cast<QKeyEvent*>(event);
    // The grid would copy its current cell itself.
    const bool gridKey = watched == DataGrid &&
                         (IsHistoryKey(key) ||
                          key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_C) ||
                          key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_V));
    const bool boxKey = (watched == Memo || watched == EditTax || watched == EditChr ||
                         watched == EditDataPageTax || watched == EditDataPageChr) &&
                        IsHistoryKey(key);
    if (!gridKey && !boxKey) return false;
    event->ignore();  // not overridden: the Edit menu's shortcut runs
    return true;
}

void TfrmKivoEditMain::EditUndoClick() {
    if (!FDocument->CanUndo()) return;
    FDocument->Undo();
    AfterHistoryStep();
}

void TfrmKivoEditMain::EditRedoClick() {
    if (!FDocument->CanRedo()) return;
    FDocument->Redo();
    AfterHistoryStep();
}

void TfrmKivoEditMain::AfterHistoryStep() {
    for (TreePage* page : {FTaxPage.get(), FChrPage.get()}) {
        if (!*page->editMode) continue;
        // Binding the box again is no edit of its own.
        QSignalBlocker quiet(page->edit);
        TreeChange(*page, page->tree->currentItem());
        page->edit->setProperty("accepted", page->edit->text());
    }
    if (PageControl->currentWidget() == DataPage && KeyIsOpen()) {
        if (DataGridNeedsRearranging()) RearrangeDataGrid();
        SetGridCurrent(FGridCol, FGridRow);
        DataGridSelectCell(FGridCol, FGridRow);
    }
}
