#include "kivoedit/ui/EditCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

#include "kivoedit/model/KeySession.h"
#include "kivoedit/ui/EditorPage.h"
#include "kivoedit/ui/EditorPages.h"
#include "kivoedit/ui/FindCommands.h"
#include "kivoedit/ui/MenuCommand.h"
#include "platform/Dialogs.h"

namespace {

std::optional<char> AskFillValue(QWidget* parent) {
    const QStringList values = {"+  present", "-  absent", "*  variable", "?  unknown"};
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(parent, "Fill", "Set the selected cells to:", values, 0, false, &ok);
    if (!ok || chosen.isEmpty()) return std::nullopt;
    return chosen[0].toLatin1();
}

}  // namespace

EditCommands::EditCommands(kivoedit::KeySession& session, EditorPages& pages, FindCommands& find,
                           QWidget* window)
    : session_(session), pages_(pages), find_(find), window_(window), chooseFillValue_([window] {
          return AskFillValue(window);
      }) {
    session_.Document().AddObserver(this);
}

EditCommands::~EditCommands() {
    session_.Document().RemoveObserver(this);
}

void EditCommands::SetFillValueChooser(std::function<std::optional<char>()> choose) {
    chooseFillValue_ = std::move(choose);
}

void EditCommands::AddMenuTo(QMenu* edit) {
    undo_ = AddMenuCommand(edit, "EditUndo", "&Undo", this, [this] { Undo(); });
    undo_->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Z));
    redo_ = AddMenuCommand(edit, "EditRedo", "&Redo", this, [this] { Redo(); });
    redo_->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z),
                         QKeySequence(Qt::ControlModifier | Qt::Key_Y)});
    edit->addSeparator();
    AddClipboardActions(edit);
    edit->addSeparator();
    find_.AddActionsTo(edit);
    UpdateHistoryActions();
    edit->addSeparator();
    AddMenuCommand(edit, "EditMoveTo", "&Move to...", this, [this] { MoveTo(); });
}

void EditCommands::AddClipboardActions(QMenu* edit) {
    QAction* copy = AddMenuCommand(edit, "EditCopy", "&Copy", this, [this] { Copy(false); });
    copy->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_C));
    copyWithNames_ =
        AddMenuCommand(edit, "EditCopyWithNames", "Copy with &names", this, [this] { Copy(true); });
    QAction* paste = AddMenuCommand(edit, "EditPaste", "&Paste", this, [this] { Paste(); });
    paste->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_V));
    fill_ = AddMenuCommand(edit, "EditFill", "&Fill...", this, [this] { Fill(); });
}

void EditCommands::UpdatePageActions() {
    const EditorPage* page = pages_.Shown();
    fill_->setEnabled(page->Offers(EditCommand::Fill));
    copyWithNames_->setEnabled(page->Offers(EditCommand::CopyWithNames));
    find_.UpdateActions(*page);
}

void EditCommands::UpdateHistoryActions() {
    const kivoedit::KeyDocument& document = session_.Document();
    undo_->setEnabled(document.CanUndo());
    undo_->setText(document.CanUndo() ? "&Undo " + QString::fromStdString(document.UndoName())
                                      : QString("&Undo"));
    redo_->setEnabled(document.CanRedo());
    redo_->setText(document.CanRedo() ? "&Redo " + QString::fromStdString(document.RedoName())
                                      : QString("&Redo"));
}

void EditCommands::Undo() {
    if (!session_.Document().CanUndo()) return;
    session_.Document().Undo();
    AfterHistoryStep();
}

void EditCommands::Redo() {
    if (!session_.Document().CanRedo()) return;
    session_.Document().Redo();
    AfterHistoryStep();
}

void EditCommands::AfterHistoryStep() {
    const EditorPage* shown = pages_.Shown();
    for (EditorPage* page : pages_.All()) page->AfterHistoryStep(page == shown);
}

void EditCommands::Copy(bool withNames) {
    EditorPage* page = pages_.Shown();
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (box && !page->TakesClipboardFrom(box, true)) {
        if (!withNames) box->copy();
        return;
    }
    page->CopyToClipboard(withNames);
}

void EditCommands::Paste() {
    EditorPage* page = pages_.Shown();
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (box && !page->TakesClipboardFrom(box, false)) {
        box->paste();
        return;
    }
    page->PasteFromClipboard(QGuiApplication::clipboard()->text());
}

void EditCommands::Fill() {
    EditorPage* page = pages_.Shown();
    if (!session_.IsOpen() || !page->Offers(EditCommand::Fill) || !chooseFillValue_) return;
    const std::optional<char> value = chooseFillValue_();
    if (value) page->FillSelection(*value);
}

// The page shown moves its selected item to a given number, for lists too long to drag along.
void EditCommands::MoveTo() {
    if (session_.IsOpen() && pages_.Shown()->AskMoveTo()) return;
    platform::ShowMessage(platform::MessageKind::Information,
                          "Select a taxon on the Taxa page, or a character state on the Character "
                          "states page, to move it to another number.");
}
