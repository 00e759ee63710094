// Copy, paste, delete and fill of the editor's main window: blocks of cells with spreadsheets on
// the Data page, names as lines on the tree pages.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidgetItem>
#include <algorithm>

#include "kivoedit/model/KeyCommands.h"
#include "kivoedit/model/PasteParser.h"
#include "kivoedit/ui/DataGridModel.h"
#include "kivoedit/ui/EditorConstants.h"
#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/ui/KeyTree.h"
#include "kivoedit/ui/TextCodec.h"
#include "platform/Dialogs.h"
#include "platform/qt/QtText.h"

namespace {

// The clipboard's text as the key's bytes; a character with no Windows-1252 byte is refused
// with the message typing it gives.
std::optional<std::string> ClipboardBytes(const QString& text) {
    std::optional<std::string> bytes = platform::FromQString(text);
    if (!bytes) kivoedit::RefuseText(text);
    return bytes;
}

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

kivoedit::CellRect TfrmKivoEditMain::GridSelection() const {
    const QItemSelection selection = DataGrid->selectionModel()->selection();
    if (selection.isEmpty()) return kivoedit::CellRect{FGridCol - 1, FGridRow, 1, 1};
    int top = selection.first().top(), bottom = selection.first().bottom();
    int left = selection.first().left(), right = selection.first().right();
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
        left = std::min(left, range.left());
        right = std::max(right, range.right());
    }
    return kivoedit::CellRect{left, top, right - left + 1, bottom - top + 1};
}

void TfrmKivoEditMain::SelectGridBlock(const kivoedit::CellRect& rect) {
    const QModelIndex first = DataGridModel->index(rect.taxon, rect.state);
    const QModelIndex last =
        DataGridModel->index(rect.taxon + rect.taxa - 1, rect.state + rect.states - 1);
    if (!first.isValid() || !last.isValid()) return;
    DataGrid->selectionModel()->select(QItemSelection(first, last),
                                       QItemSelectionModel::ClearAndSelect);
}

void TfrmKivoEditMain::EditCopyClick(bool withNames) {
    QWidget* page = PageControl->currentWidget();
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        if (!withNames) box->copy();
        return;
    }
    if (QApplication::focusWidget() == Memo || page == TitlePage) {
        if (!withNames) Memo->copy();
        return;
    }
    if (!KeyIsOpen()) return;
    if (page == DataPage) {
        const std::string text = kivoedit::CopyText(*FDocument, GridSelection(), withNames);
        QGuiApplication::clipboard()->setText(platform::ToQString(text));
    } else if (page == TaxPage || page == ChrPage) {
        TreeCopyNames(page == TaxPage ? TaxSide() : ChrSide());
    }
}

void TfrmKivoEditMain::EditPasteClick() {
    QWidget* page = PageControl->currentWidget();
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        box->paste();
        return;
    }
    if (QApplication::focusWidget() == Memo || page == TitlePage) {
        Memo->paste();
        return;
    }
    if (!KeyIsOpen()) return;
    const QString text = QGuiApplication::clipboard()->text();
    if (page == DataPage) {
        DataGridPasteBlock(text);
    } else if (page == TaxPage || page == ChrPage) {
        TreePasteNames(page == TaxPage ? TaxSide() : ChrSide(), text);
    }
}

void TfrmKivoEditMain::DataGridPasteBlock(const QString& text) {
    const std::optional<std::string> bytes = ClipboardBytes(text);
    if (!bytes) return;
    const kivoedit::PasteOutcome outcome = kivoedit::ParsePaste(*bytes, *FDocument);
    if (!outcome.block) {
        platform::ShowMessage(platform::MessageKind::Error,
                              platform::ToQString(outcome.error).toStdString());
        return;
    }
    const kivoedit::PasteBlock& block = *outcome.block;
    if (auto misfit = kivoedit::PasteMisfit(block, *FDocument, FGridCol - 1, FGridRow)) {
        platform::ShowMessage(platform::MessageKind::Error, *misfit);
        return;
    }
    const kivoedit::CellRect rect{FGridCol - 1, FGridRow, block.states, block.taxa};
    FDocument->SetCells(rect, block.codes, "Paste");
    SelectGridBlock(rect);
}

void TfrmKivoEditMain::DataGridDeleteClick() {
    if (!KeyIsOpen()) return;
    const kivoedit::CellRect rect = GridSelection();
    if (rect.states * rect.taxa <= 1) {
        DataGridClear();  // one cell is emptied, as typing it away would
        return;
    }
    FDocument->SetCells(
        rect, std::vector<char>(static_cast<std::size_t>(rect.states) * rect.taxa, '?'), "Delete");
}

void TfrmKivoEditMain::EditFillClick() {
    if (!KeyIsOpen() || PageControl->currentWidget() != DataPage || !ChooseFillValue) return;
    const std::optional<char> value = ChooseFillValue();
    if (!value) return;
    const kivoedit::CellRect rect = GridSelection();
    FDocument->SetCells(
        rect, std::vector<char>(static_cast<std::size_t>(rect.states) * rect.taxa, *value), "Fill");
}

void TfrmKivoEditMain::TreeCopyNames(TreePage& page) {
    std::string lines;
    for (QTreeWidgetItem* item : page.tree->selectedItems()) {
        const int index = IndexOf(item);
        if (index >= 0) lines += FDocument->Item(SideOf(page), index).text + "\n";
    }
    if (lines.empty()) return;
    QGuiApplication::clipboard()->setText(platform::ToQString(lines));
}

// The lines rename the items from the current one on, as one step.
void TfrmKivoEditMain::TreePasteNames(TreePage& page, const QString& text) {
    const kivoedit::KeySide side = SideOf(page);
    const int first = IndexOf(page.tree->currentItem());
    if (first < 0) return;
    const std::optional<std::string> bytes = ClipboardBytes(text);
    if (!bytes) return;
    std::vector<std::string> lines = kivoedit::PastedLines(*bytes);
    if (lines.empty()) return;
    if (first + static_cast<int>(lines.size()) > FDocument->Count(side)) {
        platform::ShowMessage(platform::MessageKind::Error,
                              "Line " + std::to_string(FDocument->Count(side) - first + 1) +
                                  " of the pasted names falls after the last " +
                                  (page.taxa ? "taxon." : "character state."));
        return;
    }
    bool cut = false;
    auto group = std::make_unique<kivoedit::CommandGroup>("Paste Names");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string& name = lines[i];
        if (static_cast<int>(name.size()) > kMaxItemText) {
            name.resize(static_cast<std::size_t>(kMaxItemText));
            cut = true;
        }
        const int index = first + static_cast<int>(i);
        const std::string& before = FDocument->Item(side, index).text;
        if (before != name) {
            group->Add(std::make_unique<kivoedit::ItemTextCommand>(side, index, before, name));
        }
    }
    if (cut) platform::ShowMessage(platform::MessageKind::Error, page.overLengthMessage);
    if (!group->commands().empty()) FDocument->Do(std::move(group));
    if (*page.editMode) TreeChange(page, page.tree->currentItem());
}
