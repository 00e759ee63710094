// The Taxa and Character states pages: edit modes, renaming, stepping, New, Delete, and
// reordering by drag and drop. The two pages' handlers are twins working on a TreePage.
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "kivoedit/model/TaxonNameMeaning.h"
#include "kivoedit/ui/DataGridModel.h"
#include "kivoedit/ui/EditorConstants.h"
#include "kivoedit/ui/FKivoEditMain.h"
#include "kivoedit/ui/KeyTree.h"
#include "kivoedit/ui/TextCodec.h"
#include "kivoedit/ui/TreeItemDelegate.h"
#include "platform/Dialogs.h"
#include "platform/qt/QtText.h"

namespace {

// Keeps the two item trees and their edit boxes in step with the document. BuildTreePage fills a
// TreePage with widgets and with pointers to the window's flags and nodes, and ConnectTree ties
// the signals to handlers that take that TreePage, so one handler serves both sides. The handlers
// change the document, and the functions named after its changes repeat them in the trees. Typing
// renames the bound node, *page.node; it has to be unbound before code puts another item's text
// into the box, and TreeChange binds the next one.
constexpr int kDropMarginTop = 5;

// The layout keeps room for a hidden button or box, so switching the edit mode does not shift its
// neighbours.
void KeepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// With its signals blocked, the box does not run EditChange for a text set by the program.
void SetTextQuietly(QLineEdit* box, const QString& text) {
    QSignalBlocker quiet(box);
    box->setText(text);
}

constexpr int kNoticeMilliseconds = 10000;

// The name goes into a rich text label, so it is escaped: a "<" in it could otherwise start
// markup.
QString Quoted(const std::string& text) {
    return "\u201C" + platform::ToQString(text).toHtmlEscaped() + "\u201D";
}

QString CompanionMark(kivoedit::CompanionState state) {
    switch (state) {
        case kivoedit::CompanionState::Found:
            return QString();
        case kivoedit::CompanionState::Missing:
            return " <span style='color:#b00000'>(not in the key's folder)</span>";
        case kivoedit::CompanionState::OutsideFolder:
            return " <span style='color:#b00000'>(outside the key's folder: the programs will not "
                   "open it)</span>";
        case kivoedit::CompanionState::NoFolder:
            return " <i>(found once the key is saved in its folder)</i>";
    }
    return QString();
}

// "Scientific name: “…” · Common name: “…” · Picture: “…” · Notes file: “…”", with marks.
QString NameMeaningText(const kivoedit::TaxonNameMeaning& meaning) {
    const keyformat::TaxonParts& parts = meaning.parts;
    QStringList shown{"Scientific name: " + Quoted(parts.scientific)};
    if (parts.hasCommon) shown << "Common name: " + Quoted(parts.common);
    if (parts.hasImage) shown << "Picture: " + Quoted(parts.image) + CompanionMark(meaning.picture);
    if (parts.hasNotes)
        shown << "Notes file: " + Quoted(parts.notes) + CompanionMark(meaning.notes);
    return shown.join(" &middot; ");
}

}  // namespace

QWidget* TfrmKivoEditMain::BuildTreePage(bool taxa) {
    TreePage& page = taxa ? *FTaxPage : *FChrPage;
    auto* widget = new QWidget;
    auto* layout = new QGridLayout(widget);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setHorizontalSpacing(0);
    page.taxa = taxa;
    page.editButton = new QToolButton(widget);
    page.editButton->setText("Edit");
    page.editButton->setCheckable(true);
    page.editButton->setFixedSize(48, 20);
    page.editButton->setEnabled(false);  // until a key is created or loaded
    page.newButton = new QPushButton("New", widget);
    page.newButton->setFixedSize(48, 20);
    page.deleteButton = new QPushButton("Delete", widget);
    page.deleteButton->setFixedSize(48, 20);
    page.edit = new QLineEdit(widget);
    page.tree = new TKeyTree(widget);
    page.tree->setItemDelegate(new TTreeItemDelegate(page.tree));
    for (QWidget* hidden :
         {static_cast<QWidget*>(page.newButton), static_cast<QWidget*>(page.deleteButton),
          static_cast<QWidget*>(page.edit)}) {
        KeepPlaceWhenHidden(hidden);
    }
    layout->addWidget(page.editButton, 0, 0);
    layout->addWidget(page.newButton, 0, 1);
    layout->addWidget(page.deleteButton, 0, 2);
    layout->addItem(new QSpacerItem(8, 1, QSizePolicy::Fixed), 0, 3);
    layout->addWidget(page.edit, 0, 4);
    layout->setColumnStretch(4, 1);
    layout->addItem(new QSpacerItem(1, 8, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);
    if (taxa) {
        // The states page gets no such label, which is why ShowNameMeaning tests the pointer
        // first.
        page.meaning = new QLabel(widget);
        page.meaning->setObjectName("TaxonNameMeaning");
        page.meaning->setTextFormat(Qt::RichText);
        page.meaning->setWordWrap(true);
        page.meaning->hide();
        layout->addWidget(page.meaning, 1, 4);
    }
    layout->addWidget(page.tree, 2, 0, 1, 5);

    if (taxa) {
        // The TreePage holds pointers to the window's own flags and node, not copies, so a change
        // made through either is seen by both, and the Data page shares the bound node.
        SpeedButtonTaxEdit = page.editButton;
        ButtonTaxNew = page.newButton;
        ButtonTaxDelete = page.deleteButton;
        EditTax = page.edit;
        TaxTree = page.tree;
        page.editMode = &FTaxEdit;
        page.dataPageEditMode = &FDataPageTaxEdit;
        page.node = &FTaxNode;
        page.overLengthMessage = "Taxon name cannot be more than 80 text characters in length.";
        page.lastItemMessage =
            "A key needs at least one taxon, so the last taxon cannot be deleted.";
    } else {
        SpeedButtonChrEdit = page.editButton;
        ButtonChrNew = page.newButton;
        ButtonChrDelete = page.deleteButton;
        EditChr = page.edit;
        ChrTree = page.tree;
        page.editMode = &FChrEdit;
        page.dataPageEditMode = &FDataPageChrEdit;
        page.node = &FChrNode;
        page.overLengthMessage =
            "Character state descriptions cannot be more than 80 text characters in length.";
        page.lastItemMessage =
            "A key needs at least one character state, so the last "
            "character state cannot be deleted.";
    }
    page.rootText = taxa ? "Taxa" : "Character states";
    page.editButton->setObjectName(taxa ? "SpeedButtonTaxEdit" : "SpeedButtonChrEdit");
    page.edit->setObjectName(taxa ? "EditTax" : "EditChr");
    page.tree->setObjectName(taxa ? "TaxTree" : "ChrTree");
    ConnectTree(page.tree, taxa);
    return widget;
}

void TfrmKivoEditMain::ConnectTree(TKeyTree* tree, bool taxa) {
    TreePage* page = taxa ? FTaxPage.get() : FChrPage.get();
    // The flag is read at each call, so switching the mode takes effect with no new connection.
    // The captured pointer requires the TreePage to stay in place.
    tree->canChangeSelection = [page] { return *page->editMode; };
    tree->onMouseDown = [this, tree](Qt::MouseButton button, QPoint at) {
        TreeMouseDown(tree, button, at);
    };
    tree->onDragOver = [this, tree](QPoint at) { return TreeDragOver(tree, at); };
    tree->onDragDrop = [this, tree](QPoint at) { TreeDragDrop(tree, at); };
    // setCurrentItem in the handlers below reaches TreeChange this way, unless the tree's signals
    // are blocked or the item was current already.
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this, page](QTreeWidgetItem* current) { TreeChange(*page, current); });
    connect(page->editButton, &QToolButton::clicked, this, [this, page] { EditModeClick(*page); });
    connect(page->newButton, &QPushButton::clicked, this, [this, page] { NewClick(*page); });
    connect(page->deleteButton, &QPushButton::clicked, this, [this, page] { DeleteClick(*page); });
    connect(page->edit, &QLineEdit::textChanged, this,
            [this, page] { EditChange(*page, page->edit); });
    page->edit->installEventFilter(this);
}

TfrmKivoEditMain::TreePage& TfrmKivoEditMain::TaxSide() {
    return *FTaxPage;
}
TfrmKivoEditMain::TreePage& TfrmKivoEditMain::ChrSide() {
    return *FChrPage;
}
TfrmKivoEditMain::TreePage& TfrmKivoEditMain::PageOf(const TKeyTree* tree) {
    return tree == TaxTree ? *FTaxPage : *FChrPage;
}
TfrmKivoEditMain::TreePage& TfrmKivoEditMain::PageOf(kivoedit::KeySide side) {
    return side == kivoedit::KeySide::Taxa ? *FTaxPage : *FChrPage;
}
kivoedit::KeySide TfrmKivoEditMain::SideOf(const TreePage& page) {
    return page.taxa ? kivoedit::KeySide::Taxa : kivoedit::KeySide::States;
}
// The place among the siblings, from 0; -1 for no node or for the root, which has no parent.
int TfrmKivoEditMain::IndexOf(QTreeWidgetItem* node) const {
    return node && node->parent() ? node->parent()->indexOfChild(node) : -1;
}

// The trees follow the document. Their signals are held meanwhile: the handler that made the
// change, or the undo, chooses the selection afterwards.

void TfrmKivoEditMain::FillTree(TreePage& page) {
    QSignalBlocker quiet(page.tree);
    page.tree->clear();
    // Without an open key the tree stays empty, with no root, so the functions below test Root()
    // first.
    if (!KeyIsOpen()) return;
    auto* root = new QTreeWidgetItem(page.tree, QStringList{QString::fromStdString(page.rootText)});
    for (const kivoedit::KeyItem& item : FDocument->Items(SideOf(page))) {
        auto* child = new QTreeWidgetItem(root, QStringList{platform::ToQString(item.text)});
        // The number ties the node to a grid row or column; FindTaxNode and FindChrNode look for
        // it.
        child->setData(0, kNodeDataRole, item.number);
    }
    root->setExpanded(true);
}

// Has to run before a node is deleted, as these three pointers would otherwise go on pointing at
// freed memory.
void TfrmKivoEditMain::ForgetNode(QTreeWidgetItem* node) {
    if (FTaxNode == node) FTaxNode = nullptr;
    if (FChrNode == node) FChrNode = nullptr;
    if (FDragNode == node) FDragNode = nullptr;
}

void TfrmKivoEditMain::DocumentReset() {
    FToldKivoWinLimit = false;  // another key
    // The pointers are dropped before FillTree deletes the nodes they may point to.
    FTaxNode = FChrNode = FDragNode = nullptr;
    FillTree(*FTaxPage);
    FillTree(*FChrPage);
}

void TfrmKivoEditMain::ItemTextChanged(kivoedit::KeySide side, int index) {
    TreePage& page = PageOf(side);
    QTreeWidgetItem* root = page.tree->Root();
    if (!root || index < 0 || index >= root->childCount()) return;
    QTreeWidgetItem* node = root->child(index);
    const QString text = platform::ToQString(FDocument->Item(side, index).text);
    if (node->text(0) != text) node->setText(0, text);
    // An edit box showing the item shows its text (after an undo, say).
    for (QLineEdit* box : {page.edit, page.dataPageEdit}) {
        // Just a box bound to this item and showing something else is rewritten: while the user
        // types, box and document agree, and setText would send the cursor to the end.
        if (*page.node == node && box && box->text() != text) {
            QSignalBlocker quiet(box);
            box->setText(text);
            // EditChange does not run here, so the text it would fall back to is recorded by hand.
            box->setProperty("accepted", text);
        }
    }
}

void TfrmKivoEditMain::ItemsInserted(kivoedit::KeySide side, int first, int count) {
    TreePage& page = PageOf(side);
    QTreeWidgetItem* root = page.tree->Root();
    if (!root) return;
    QSignalBlocker quiet(page.tree);
    for (int i = 0; i < count; ++i) {
        const kivoedit::KeyItem& item = FDocument->Item(side, first + i);
        auto* child = new QTreeWidgetItem(QStringList{platform::ToQString(item.text)});
        child->setData(0, kNodeDataRole, item.number);
        root->insertChild(first + i, child);
    }
}

void TfrmKivoEditMain::ItemsRemoved(kivoedit::KeySide side, int first, int count) {
    TreePage& page = PageOf(side);
    QTreeWidgetItem* root = page.tree->Root();
    if (!root) return;
    QSignalBlocker quiet(page.tree);
    for (int i = 0; i < count && first < root->childCount(); ++i) {
        // The nodes behind move up after each deletion, so the place stays the same: first 2 and
        // count 3 remove the former nodes 2, 3 and 4.
        QTreeWidgetItem* node = root->child(first);
        ForgetNode(node);
        delete node;  // the tree chooses the neighbour that becomes current
    }
}

void TfrmKivoEditMain::ItemMoved(kivoedit::KeySide side, int from, int to) {
    TreePage& page = PageOf(side);
    QTreeWidgetItem* root = page.tree->Root();
    if (!root || from >= root->childCount() || to >= root->childCount()) return;
    QSignalBlocker quiet(page.tree);
    // Taking the current node out makes the tree choose another, so its being current is noted
    // first and restored below.
    const bool wasCurrent = page.tree->currentItem() == root->child(from);
    // The same node object goes back in, so pointers held to it, such as selected in EditKeyDown,
    // stay valid.
    QTreeWidgetItem* node = root->takeChild(from);
    root->insertChild(to, node);
    if (wasCurrent) page.tree->setCurrentItem(node);
}

void TfrmKivoEditMain::ItemsRenumbered() {
    for (TreePage* page : {FTaxPage.get(), FChrPage.get()}) {
        QTreeWidgetItem* root = page->tree->Root();
        const auto& items = FDocument->Items(SideOf(*page));
        for (int i = 0; root && i < root->childCount() && i < static_cast<int>(items.size()); ++i) {
            root->child(i)->setData(0, kNodeDataRole, items[static_cast<std::size_t>(i)].number);
        }
    }
}

void TfrmKivoEditMain::SpeedButtonTaxEditClick() {
    EditModeClick(TaxSide());
}
void TfrmKivoEditMain::SpeedButtonChrEditClick() {
    EditModeClick(ChrSide());
}
void TfrmKivoEditMain::ButtonTaxNewClick() {
    NewClick(TaxSide());
}
void TfrmKivoEditMain::ButtonChrNewClick() {
    NewClick(ChrSide());
}
void TfrmKivoEditMain::ButtonTaxDeleteClick() {
    DeleteClick(TaxSide());
}
void TfrmKivoEditMain::ButtonChrDeleteClick() {
    DeleteClick(ChrSide());
}
void TfrmKivoEditMain::TaxTreeChange(QTreeWidgetItem* node) {
    TreeChange(TaxSide(), node);
}
void TfrmKivoEditMain::ChrTreeChange(QTreeWidgetItem* node) {
    TreeChange(ChrSide(), node);
}
// The box says which edit box changed: BuildDataPage connects the Data page's box here, while
// ConnectTree sends the tree page's own box to EditChange directly.
void TfrmKivoEditMain::EditTaxChange(QLineEdit* box) {
    EditChange(TaxSide(), box);
}
void TfrmKivoEditMain::EditChrChange(QLineEdit* box) {
    EditChange(ChrSide(), box);
}

void TfrmKivoEditMain::UpdateEditControls() {
    for (TreePage* page : {FTaxPage.get(), FChrPage.get()}) {
        const bool on = *page->editMode;
        // setChecked does not emit clicked, so setting the mark from the flag does not switch the
        // mode again.
        page->editButton->setChecked(on);
        page->newButton->setVisible(on);
        page->deleteButton->setVisible(on);
        page->edit->setVisible(on);
    }
    SpeedButtonDataPageTaxEdit->setChecked(FDataPageTaxEdit);
    EditDataPageTax->setVisible(FDataPageTaxEdit);
    LabelDataPageTax->setVisible(!FDataPageTaxEdit);
    SpeedButtonDataPageChrEdit->setChecked(FDataPageChrEdit);
    EditDataPageChr->setVisible(FDataPageChrEdit);
    LabelDataPageChr->setVisible(!FDataPageChrEdit);
}

// Switching on binds an item to the edit box, the first one if none is current; switching off
// unbinds it and clears the selection. The flag changes before UpdateEditControls, which reads it.
void TfrmKivoEditMain::EditModeClick(TreePage& page) {
    *page.editMode = !*page.editMode;
    UpdateEditControls();
    if (!*page.editMode) {
        // Clearing the selection also unbinds and empties the edit box.
        *page.editMode = true;
        // The mode is on again for these calls because the tree's canChangeSelection reads the
        // flag and would answer no with the mode off.
        page.tree->setCurrentItem(nullptr);
        page.tree->clearSelection();
        TreeChange(page, nullptr);
        *page.editMode = false;
        return;
    }
    FDocument->Touch();
    QTreeWidgetItem* root = page.tree->Root();
    if (!page.tree->currentItem() && root && root->childCount() > 0) {
        page.tree->setCurrentItem(root->child(0));
    }
    // An item that was current before the switch sends no signal, so it is bound by hand.
    TreeChange(page, page.tree->currentItem());
    page.edit->setFocus();
    page.edit->end(false);
}

void TfrmKivoEditMain::TreeChange(TreePage& page, QTreeWidgetItem* node) {
    if (*page.editMode && node && node->parent()) {
        *page.node = nullptr;
        // The node is unbound while the box is filled. setText runs EditChange, which would
        // otherwise give the item bound before the new item's text.
        page.edit->setText(node->text(0));
        page.edit->end(false);
        *page.node = node;
    } else {
        *page.node = nullptr;
        page.edit->clear();
    }
}

// Beside the taxon's edit box: the parts its separators make, and any notes or picture file
// that the programs will not find in the key's folder. Hidden for a plain name.
void TfrmKivoEditMain::ShowNameMeaning(TreePage& page, const QString& text) {
    if (!page.meaning) return;
    // An unsaved key leaves the folder unset, while a saved key whose path has no folder part
    // passes "./", so the two cases stay apart.
    std::string folder;
    if (KeyIsOpen() && !KeyIsUnnamed())
        folder = KeyFolder().empty() ? std::string("./") : KeyFolder();
    const kivoedit::TaxonNameMeaning meaning =
        kivoedit::ReadTaxonName(platform::FromQString(text).value_or(std::string()), folder);
    page.meaning->setVisible(meaning.HasSeparator());
    if (!meaning.HasSeparator()) return;
    page.meaning->setText(NameMeaningText(meaning));
}

void TfrmKivoEditMain::EditChange(TreePage& page, QLineEdit* box) {
    const QString text = box->text();
    if (!platform::FromQString(text)) {
        kivoedit::RefuseText(text);
        // Back to the text before the refused change.
        QString previous = box->property("accepted").toString();
        // The refused text was not recorded, so "accepted" still holds the last good one. With
        // signals blocked, setting it does not run this handler again.
        SetTextQuietly(box, previous);
        return;
    }
    if (text.size() > kMaxItemText) {
        // Said in the window, not in a box, so that typing goes on: the text stays at 80.
        if (statusBar()->currentMessage() != platform::ToQString(page.overLengthMessage)) {
            statusBar()->showMessage(platform::ToQString(page.overLengthMessage),
                                     kNoticeMilliseconds);
        }
        box->setText(text.left(kMaxItemText));  // runs this handler once more, within the limit
        return;
    }
    box->setProperty("accepted", text);
    if (box == page.edit) ShowNameMeaning(page, text);
    QTreeWidgetItem* node = *page.node;
    // Either edit mode is enough, since the tree page's box and the Data page's box share the
    // bound node. While a handler has it unbound, the text goes to no item.
    if ((*page.editMode || *page.dataPageEditMode) && node) {
        FDocument->SetItemText(SideOf(page), IndexOf(node),
                               platform::FromQString(text).value_or(std::string()));
    } else if (KeyIsOpen()) {
        FDocument->Touch();
    }
}

void TfrmKivoEditMain::EditKeyDown(TreePage& page, int key, Qt::KeyboardModifiers modifiers) {
    QTreeWidgetItem* selected = page.tree->currentItem();
    if (!selected || !selected->parent()) return;  // the root has no siblings
    QTreeWidgetItem* parent = selected->parent();
    const int at = parent->indexOfChild(selected);
    if (modifiers & Qt::ControlModifier) {
        // Ctrl+Up and Ctrl+Down move the item one place, as a drag would, from the keyboard.
        const int to = key == Qt::Key_Up ? at - 1 : key == Qt::Key_Down ? at + 1 : -1;
        // Other keys with Ctrl give -1 and stop here, as does a step past either end: Ctrl+Up on
        // the first item gives -1, Ctrl+Down on the last of 5 gives 5.
        if (to < 0 || to >= parent->childCount()) return;
        *page.node = nullptr;
        FDocument->MoveItem(SideOf(page), at, to);
        // ItemMoved keeps the node current with signals blocked, so TreeChange is called by hand
        // to bind it again.
        page.tree->setCurrentItem(selected);
        TreeChange(page, selected);
        return;
    }
    // At either end of the list the step does nothing. Otherwise the change of current item loads
    // the neighbour's text into the box, ready for typing.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) &&
        at + 1 < parent->childCount()) {
        page.tree->setCurrentItem(parent->child(at + 1));
    } else if (key == Qt::Key_Up && at > 0) {
        page.tree->setCurrentItem(parent->child(at - 1));
    }
}

// The new item goes in before the bound one: with the item at place 2 bound, the new one takes
// place 2 and the old becomes 3. Nothing happens without a bound item.
void TfrmKivoEditMain::NewClick(TreePage& page) {
    QTreeWidgetItem* bound = *page.node;
    if (!bound || !bound->parent()) return;
    QTreeWidgetItem* root = bound->parent();
    const int at = root->indexOfChild(bound);
    FDocument->InsertItem(SideOf(page), at);
    QTreeWidgetItem* item = root->child(at);
    *page.node = nullptr;
    // The old item is unbound first, or clearing the box would erase its name.
    page.edit->clear();
    page.tree->setCurrentItem(item);
    page.edit->setFocus();
}

void TfrmKivoEditMain::DeleteClick(TreePage& page) {
    QTreeWidgetItem* bound = *page.node;
    if (!bound || !bound->parent()) return;
    if (bound->parent()->childCount() <= 1) {
        // The grid can only be rearranged and saved with at least one item on each side.
        platform::ShowMessage(platform::MessageKind::Information, page.lastItemMessage);
        return;
    }
    *page.node = nullptr;
    page.edit->clear();
    // The index is taken while the node still exists; ItemsRemoved deletes it, so bound must not
    // be used after this call.
    FDocument->DeleteItem(SideOf(page), IndexOf(bound));  // the tree chooses the new current item
    // ItemsRemoved holds the tree's signals, so the new current item is bound here by hand.
    TreeChange(page, page.tree->currentItem());
}

void TfrmKivoEditMain::TreeMouseDown(TKeyTree* tree, Qt::MouseButton button, QPoint at) {
    TreePage& page = PageOf(tree);
    if (button != Qt::LeftButton || !*page.editMode) return;
    QTreeWidgetItem* node = tree->itemAt(at);
    tree->setCurrentItem(node);
    if (!node) tree->clearSelection();
    // The root can be clicked but starts no drag. For an item the focus goes to the edit box, so
    // that typing renames it at once.
    if (node && node->parent()) {
        tree->PrepareDrag(at);
        FDragNode = node;
        page.edit->setFocus();
        page.edit->end(false);
    }
}

bool TfrmKivoEditMain::TreeDragOver(TKeyTree* tree, QPoint at) const {
    // A node of the other tree is refused, so a taxon cannot be dropped among the states.
    if (!FDragNode || FDragNode->treeWidget() != tree) return false;
    QTreeWidgetItem* target = tree->itemAt(at);
    if (target == FDragNode) return false;
    if (target && !target->parent()) return false;  // the root
    // Empty space takes a drop to the end of the list, except in the top 5 pixels.
    return target || at.y() > kDropMarginTop;
}

void TfrmKivoEditMain::TreeDragDrop(TKeyTree* tree, QPoint at) {
    if (!TreeDragOver(tree, at)) return;
    QTreeWidgetItem* dragged = FDragNode;
    QTreeWidgetItem* target = tree->itemAt(at);
    QTreeWidgetItem* root = tree->Root();
    TreePage& page = PageOf(tree);
    // The item goes before the target, or to the end below the last item.
    const int from = root->indexOfChild(dragged);
    const int before = target ? root->indexOfChild(target) : root->childCount();
    // Taking the item out moves the later ones up by one. Of 5 items, with places from 0, dragging
    // 1 onto 3 gives before 3 and to 2; dragging it below the last gives 5 and 4; dragging 3 onto
    // 1 gives 1 for both.
    const int to = before > from ? before - 1 : before;
    if (*page.node == dragged) *page.node = nullptr;
    FDocument->MoveItem(SideOf(page), from, to);
    tree->setCurrentItem(root->child(to));
    TreeChange(page, root->child(to));
    FDragNode = nullptr;
}

// Matches the stored number, not the place: a node numbered 4 that stands second is found for row
// 4. With no open key, or no such number, the result is null.
QTreeWidgetItem* TfrmKivoEditMain::FindTaxNode(int row) const {
    QTreeWidgetItem* root = KeyIsOpen() ? TaxTree->Root() : nullptr;
    for (int i = 0; root && i < root->childCount(); ++i) {
        if (root->child(i)->data(0, kNodeDataRole).toInt() == row) return root->child(i);
    }
    return nullptr;
}

QTreeWidgetItem* TfrmKivoEditMain::FindChrNode(int column) const {
    QTreeWidgetItem* root = KeyIsOpen() ? ChrTree->Root() : nullptr;
    for (int i = 0; root && i < root->childCount(); ++i) {
        if (root->child(i)->data(0, kNodeDataRole).toInt() == column) return root->child(i);
    }
    return nullptr;
}

QString TfrmKivoEditMain::TaxNodeText(int row) const {
    QTreeWidgetItem* node = FindTaxNode(row);
    return node ? node->text(0) : QString();
}

QString TfrmKivoEditMain::ChrNodeText(int column) const {
    QTreeWidgetItem* node = FindChrNode(column);
    return node ? node->text(0) : QString();
}
