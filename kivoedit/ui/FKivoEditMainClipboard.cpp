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

#include "kivoedit/ui/DataPage.h"
#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/ui/KeyTreePage.h"
#include "kivoedit/ui/TitlePage.h"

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

// A list's name box in edit mode holds the focus while an item is chosen; Copy with nothing
// marked in it and Paste of lines act on the list's names, as they do outside edit mode.
bool TfrmKivoEditMain::NameBoxLeavesClipboardToList(QLineEdit* box, bool copying) {
    KeyTreePage* tree = ShownTreePage();
    if (!tree || box != tree->Edit || !KeyIsOpen()) return false;
    if (copying) return !box->hasSelectedText();
    // Names copied from a list end each with a line break; text from a box has none.
    const QString text = QGuiApplication::clipboard()->text();
    return text.contains('\n') || text.contains('\r');
}

void TfrmKivoEditMain::EditCopyClick(bool withNames) {
    QWidget* page = PageControl->currentWidget();
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (box && !NameBoxLeavesClipboardToList(box, true)) {
        if (!withNames) box->copy();
        return;
    }
    if (QApplication::focusWidget() == TitlePage->Memo || page == TitlePage) {
        if (!withNames) TitlePage->Memo->copy();
        return;
    }
    if (!KeyIsOpen()) return;
    if (page == DataPage) {
        DataPage->Copy(withNames);
    } else if (KeyTreePage* tree = ShownTreePage()) {
        tree->CopyNames();
    }
}

void TfrmKivoEditMain::EditPasteClick() {
    QWidget* page = PageControl->currentWidget();
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (box && !NameBoxLeavesClipboardToList(box, false)) {
        box->paste();
        return;
    }
    if (QApplication::focusWidget() == TitlePage->Memo || page == TitlePage) {
        TitlePage->Memo->paste();
        return;
    }
    if (!KeyIsOpen()) return;
    const QString text = QGuiApplication::clipboard()->text();
    if (page == DataPage) {
        DataPage->PasteBlock(text);
    } else if (KeyTreePage* tree = ShownTreePage()) {
        tree->PasteNames(text);
    }
}

void TfrmKivoEditMain::EditFillClick() {
    if (!KeyIsOpen() || PageControl->currentWidget() != DataPage || !ChooseFillValue) return;
    const std::optional<char> value = ChooseFillValue();
    if (value) DataPage->Fill(*value);
}
