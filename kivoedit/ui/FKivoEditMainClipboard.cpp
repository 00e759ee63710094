// Copy, paste and fill of the editor's main window: the command goes to the text box that has
// the focus, or to the page shown (blocks of cells on the Data page, names as lines on the tree
// pages).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "kivoedit/ui/EditorPage.h"
#include "kivoedit/ui/FKivoEditMain.h"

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

void TfrmKivoEditMain::BuildClipboardActions(QMenu* edit) {
    auto add = [this, edit](const char* name, const char* caption,
                            const std::function<void()>& run) {
        QAction* item = edit->addAction(caption);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, [this, run] { RunGuarded(run); });
        return item;
    };
    EditCopy = add("EditCopy", "&Copy", [this] { EditCopyClick(false); });
    EditCopy->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_C));
    EditCopyWithNames =
        add("EditCopyWithNames", "Copy with &names", [this] { EditCopyClick(true); });
    EditPaste = add("EditPaste", "&Paste", [this] { EditPasteClick(); });
    EditPaste->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_V));
    EditFill = add("EditFill", "&Fill...", [this] { EditFillClick(); });
    ChooseFillValue = [this] { return AskFillValue(this); };
}

// A focused text box takes Copy and Paste itself, unless the page takes them from it.
void TfrmKivoEditMain::EditCopyClick(bool withNames) {
    EditorPage* page = ShownPage();
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (box && !page->TakesClipboardFrom(box, true)) {
        if (!withNames) box->copy();
        return;
    }
    page->CopyToClipboard(withNames);
}

void TfrmKivoEditMain::EditPasteClick() {
    EditorPage* page = ShownPage();
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (box && !page->TakesClipboardFrom(box, false)) {
        box->paste();
        return;
    }
    page->PasteFromClipboard(QGuiApplication::clipboard()->text());
}

void TfrmKivoEditMain::EditFillClick() {
    EditorPage* page = ShownPage();
    if (!KeyIsOpen() || !page->Offers(EditCommand::Fill) || !ChooseFillValue) return;
    const std::optional<char> value = ChooseFillValue();
    if (value) page->FillSelection(*value);
}
