#include "kivoedit/ui/EditCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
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
#include "platform/qt/QtText.h"

namespace {

std::optional<char> AskFillValue(QWidget* parent) {
    const QStringList values = {
        "+  " + EditCommands::tr("present"), "-  " + EditCommands::tr("absent"),
        "*  " + EditCommands::tr("variable"), "?  " + EditCommands::tr("unknown")};
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, EditCommands::tr("Fill"),
                                                 EditCommands::tr("Set the selected cells to:"),
                                                 values, 0, false, &ok);
    if (!ok || chosen.isEmpty()) return std::nullopt;
    return chosen[0].toLatin1();
}

// The names of the edits as the Undo and Redo items show them, for the catalogues.
[[maybe_unused]] const char* const kCommandNames[] = {
    QT_TRANSLATE_NOOP("KeyCommands", "Edit Title"),
    QT_TRANSLATE_NOOP("KeyCommands", "New Taxon"),
    QT_TRANSLATE_NOOP("KeyCommands", "New Character State"),
    QT_TRANSLATE_NOOP("KeyCommands", "Rename Taxon"),
    QT_TRANSLATE_NOOP("KeyCommands", "Rename Character State"),
    QT_TRANSLATE_NOOP("KeyCommands", "Delete Taxon"),
    QT_TRANSLATE_NOOP("KeyCommands", "Delete Character State"),
    QT_TRANSLATE_NOOP("KeyCommands", "Move Taxon"),
    QT_TRANSLATE_NOOP("KeyCommands", "Move Character State"),
    QT_TRANSLATE_NOOP("KeyCommands", "Paste Names"),
    QT_TRANSLATE_NOOP("KeyCommands", "Paste"),
    QT_TRANSLATE_NOOP("KeyCommands", "Delete"),
    QT_TRANSLATE_NOOP("KeyCommands", "Fill"),
    QT_TRANSLATE_NOOP("KeyCommands", "New Index"),
    QT_TRANSLATE_NOOP("KeyCommands", "New Index from State Names"),
    QT_TRANSLATE_NOOP("KeyCommands", "Add Group"),
    QT_TRANSLATE_NOOP("KeyCommands", "Delete Group"),
    QT_TRANSLATE_NOOP("KeyCommands", "Add Button"),
    QT_TRANSLATE_NOOP("KeyCommands", "Delete Button"),
    QT_TRANSLATE_NOOP("KeyCommands", "Move Button"),
    QT_TRANSLATE_NOOP("KeyCommands", "Move Group"),
    QT_TRANSLATE_NOOP("KeyCommands", "Rename Group"),
    QT_TRANSLATE_NOOP("KeyCommands", "Rename Button"),
    QT_TRANSLATE_NOOP("KeyCommands", "Set Button Picture"),
    QT_TRANSLATE_NOOP("KeyCommands", "Set Button States"),
    QT_TRANSLATE_NOOP("KeyCommands", "Set Column Width"),
    QT_TRANSLATE_NOOP("KeyCommands", "New Numeric Character"),
    QT_TRANSLATE_NOOP("KeyCommands", "Delete Numeric Character"),
    QT_TRANSLATE_NOOP("KeyCommands", "Move Numeric Character"),
    QT_TRANSLATE_NOOP("KeyCommands", "Rename Numeric Character"),
    QT_TRANSLATE_NOOP("KeyCommands", "Change Unit"),
    QT_TRANSLATE_NOOP("KeyCommands", "Change Kind"),
    QT_TRANSLATE_NOOP("KeyCommands", "Change Value"),
};

// An edit's name in the user's language; a name the catalogues lack shows as it is.
QString CommandName(const std::string& name) {
    return QCoreApplication::translate("KeyCommands", name.c_str());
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
    undo_ = AddMenuCommand(edit, "EditUndo", tr("&Undo"), this, [this] { Undo(); });
    undo_->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Z));
    redo_ = AddMenuCommand(edit, "EditRedo", tr("&Redo"), this, [this] { Redo(); });
    redo_->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z),
                         QKeySequence(Qt::ControlModifier | Qt::Key_Y)});
    edit->addSeparator();
    AddClipboardActions(edit);
    edit->addSeparator();
    find_.AddActionsTo(edit);
    UpdateHistoryActions();
    edit->addSeparator();
    AddMenuCommand(edit, "EditMoveTo", tr("&Move to..."), this, [this] { MoveTo(); });
}

void EditCommands::AddClipboardActions(QMenu* edit) {
    QAction* copy = AddMenuCommand(edit, "EditCopy", tr("&Copy"), this, [this] { Copy(false); });
    copy->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_C));
    copyWithNames_ = AddMenuCommand(edit, "EditCopyWithNames", tr("Copy with &names"), this,
                                    [this] { Copy(true); });
    QAction* paste = AddMenuCommand(edit, "EditPaste", tr("&Paste"), this, [this] { Paste(); });
    paste->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_V));
    fill_ = AddMenuCommand(edit, "EditFill", tr("&Fill..."), this, [this] { Fill(); });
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
    undo_->setText(document.CanUndo() ? tr("&Undo %1").arg(CommandName(document.UndoName()))
                                      : tr("&Undo"));
    redo_->setEnabled(document.CanRedo());
    redo_->setText(document.CanRedo() ? tr("&Redo %1").arg(CommandName(document.RedoName()))
                                      : tr("&Redo"));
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
    platform::ShowMessage(
        platform::MessageKind::Information,
        platform::MessageText(tr("Select a taxon on the Taxa page, or a character state on the "
                                 "Character states page, to move it to another number.")));
}
