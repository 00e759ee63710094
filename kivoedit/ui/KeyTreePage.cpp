#include "kivoedit/ui/KeyTreePage.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QToolButton>
#include <memory>

#include "kivoedit/model/KeyCommands.h"
#include "kivoedit/model/NameFinder.h"
#include "kivoedit/model/PasteParser.h"
#include "kivoedit/model/TaxonNameMeaning.h"
#include "kivoedit/ui/ButtonFit.h"
#include "kivoedit/ui/EditorConstants.h"
#include "kivoedit/ui/KeyTree.h"
#include "kivoedit/ui/PageEditing.h"
#include "kivoedit/ui/TextCodec.h"
#include "kivoedit/ui/TreeItemDelegate.h"
#include "platform/Dialogs.h"
#include "platform/qt/QtText.h"

namespace {

constexpr int kDropMarginTop = 5;

void KeepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

QString Quoted(const std::string& text) {
    return "\u201C" + platform::ToQString(text).toHtmlEscaped() + "\u201D";
}

QString CompanionMark(kivoedit::CompanionState state) {
    switch (state) {
        case kivoedit::CompanionState::Found:
            return QString();
        // The key check's words: a file that is not there is missing; one that a reference or a
        // link leads out of the folder to is not in the key's folder.
        case kivoedit::CompanionState::Missing:
            return " <span style='color:#b00000'>" + KeyTreePage::tr("(missing)") + "</span>";
        case kivoedit::CompanionState::OutsideFolder:
            return " <span style='color:#b00000'>" +
                   KeyTreePage::tr("(not in the key's folder: the programs will not open it)") +
                   "</span>";
        case kivoedit::CompanionState::NoFolder:
            return " <i>" + KeyTreePage::tr("(found once the key is saved in its folder)") + "</i>";
    }
    return QString();
}

// "Scientific name: “…” · Common name: “…” · Picture: “…” · Notes file: “…”", with marks.
QString NameMeaningText(const kivoedit::TaxonNameMeaning& meaning) {
    const keyformat::TaxonParts& parts = meaning.parts;
    QStringList shown{KeyTreePage::tr("Scientific name: %1").arg(Quoted(parts.scientific))};
    if (parts.hasCommon) shown << KeyTreePage::tr("Common name: %1").arg(Quoted(parts.common));
    if (parts.hasImage) {
        shown << KeyTreePage::tr("Picture: %1").arg(Quoted(parts.image)) +
                     CompanionMark(meaning.picture);
    }
    if (parts.hasNotes) {
        shown << KeyTreePage::tr("Notes file: %1").arg(Quoted(parts.notes)) +
                     CompanionMark(meaning.notes);
    }
    return shown.join(" &middot; ");
}

}  // namespace

KeyTreePage::KeyTreePage(kivoedit::KeyDocument* document, kivoedit::KeySide side, QWidget* parent)
    : EditorPage(parent),
      document_(document),
      side_(side),
      overLengthMessage_(kivoedit::OverLengthMessage(side)) {
    if (Taxa()) {
        lastItemMessage_ = platform::MessageText(
            tr("A key needs at least one taxon, so the last taxon cannot be deleted."));
        rootText_ = platform::MessageText(tr("Taxa"));
    } else {
        lastItemMessage_ = platform::MessageText(
            tr("A key needs at least one character state, so the last character state cannot be "
               "deleted."));
        rootText_ = platform::MessageText(tr("Character states"));
    }
    BuildControls();
    ConnectControls();
    document_->AddObserver(this);
}

KeyTreePage::~KeyTreePage() {
    document_->RemoveObserver(this);
}

void KeyTreePage::BuildControls() {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setHorizontalSpacing(0);
    EditButton = new QToolButton(this);
    EditButton->setText(tr("Edit"));
    EditButton->setCheckable(true);
    FitButtonWidth(EditButton, 48, 20);
    EditButton->setEnabled(false);  // until a key is created or loaded
    NewButton = new QPushButton(tr("New"), this);
    FitButtonWidth(NewButton, 48, 20);
    DeleteButton = new QPushButton(tr("Delete"), this);
    FitButtonWidth(DeleteButton, 48, 20);
    Edit = new QLineEdit(this);
    Tree = new KeyTree(this);
    Tree->setItemDelegate(new TreeItemDelegate(Tree));
    for (QWidget* hidden : {static_cast<QWidget*>(NewButton), static_cast<QWidget*>(DeleteButton),
                            static_cast<QWidget*>(Edit)}) {
        KeepPlaceWhenHidden(hidden);
    }
    layout->addWidget(EditButton, 0, 0);
    layout->addWidget(NewButton, 0, 1);
    layout->addWidget(DeleteButton, 0, 2);
    layout->addItem(new QSpacerItem(8, 1, QSizePolicy::Fixed), 0, 3);
    layout->addWidget(Edit, 0, 4);
    layout->setColumnStretch(4, 1);
    layout->addItem(new QSpacerItem(1, 8, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);
    if (Taxa()) {
        Meaning = new QLabel(this);
        Meaning->setObjectName("TaxonNameMeaning");
        Meaning->setTextFormat(Qt::RichText);
        Meaning->setWordWrap(true);
        Meaning->hide();
        layout->addWidget(Meaning, 1, 4);
    }
    layout->addWidget(Tree, 2, 0, 1, 5);
    EditButton->setObjectName(Taxa() ? "SpeedButtonTaxEdit" : "SpeedButtonChrEdit");
    Edit->setObjectName(Taxa() ? "EditTax" : "EditChr");
    Tree->setObjectName(Taxa() ? "TaxTree" : "ChrTree");
    UpdateControls();
}

void KeyTreePage::ConnectControls() {
    Tree->canChangeSelection = [this] { return editMode_; };
    Tree->onMouseDown = [this](Qt::MouseButton button, QPoint at) { TreeMouseDown(button, at); };
    Tree->onDragOver = [this](QPoint at) { return TreeDragOver(at); };
    Tree->onDragDrop = [this](QPoint at) { TreeDragDrop(at); };
    connect(Tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { TreeChange(current); });
    connect(EditButton, &QToolButton::clicked, this, [this] { EditModeClick(); });
    connect(NewButton, &QPushButton::clicked, this, [this] { NewClick(); });
    connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteClick(); });
    connect(Edit, &QLineEdit::textChanged, this, [this] { EditChange(); });
    Edit->installEventFilter(this);
}

bool KeyTreePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit) {
        // Ctrl+C and Ctrl+V run the Edit menu's Copy and Paste, which leave plain text to the
        // box and names as lines to the list.
        if (kivoedit::LeaveShortcutToEditMenu(event, true)) return true;
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            EditKeyDown(key->key(), key->modifiers());
        }
    }
    return QWidget::eventFilter(watched, event);
}

int KeyTreePage::IndexOf(QTreeWidgetItem* node) const {
    return node && node->parent() ? node->parent()->indexOfChild(node) : -1;
}

QTreeWidgetItem* KeyTreePage::SelectedItem() const {
    QTreeWidgetItem* selected = Tree->currentItem();
    return selected && selected->parent() ? selected : nullptr;
}

void KeyTreePage::Reset() {
    editMode_ = false;
    node_ = nullptr;
    UpdateControls();
}

void KeyTreePage::EnableEditing() {
    editMode_ = false;
    EditButton->setEnabled(true);
    UpdateControls();
}

void KeyTreePage::PageShown(bool shown) {
    node_ = shown ? SelectedItem() : nullptr;
}

void KeyTreePage::Rebind() {
    if (!editMode_) return;
    // Binding the box again is no edit of its own.
    QSignalBlocker quiet(Edit);
    TreeChange(Tree->currentItem());
    Edit->setProperty("accepted", Edit->text());
}

void KeyTreePage::UpdateControls() {
    EditButton->setChecked(editMode_);
    NewButton->setVisible(editMode_);
    DeleteButton->setVisible(editMode_);
    Edit->setVisible(editMode_);
}

// The tree follows the document. Its signals are held meanwhile: the handler that made the
// change, or the undo, chooses the selection afterwards.

void KeyTreePage::FillTree() {
    QSignalBlocker quiet(Tree);
    Tree->clear();
    if (!KeyIsOpen()) return;
    auto* root = new QTreeWidgetItem(Tree, QStringList{QString::fromStdString(rootText_)});
    for (const kivoedit::KeyItem& item : document_->Items(side_)) {
        auto* child = new QTreeWidgetItem(root, QStringList{platform::ToQString(item.text)});
        child->setData(0, kNodeDataRole, item.number);
    }
    root->setExpanded(true);
}

void KeyTreePage::ForgetNode(QTreeWidgetItem* node) {
    if (node_ == node) node_ = nullptr;
    if (dragNode_ == node) dragNode_ = nullptr;
}

void KeyTreePage::DocumentReset() {
    node_ = dragNode_ = nullptr;
    FillTree();
}

void KeyTreePage::ItemTextChanged(kivoedit::KeySide side, int index) {
    QTreeWidgetItem* root = Tree->Root();
    if (side != side_ || !root || index < 0 || index >= root->childCount()) return;
    QTreeWidgetItem* node = root->child(index);
    const QString text = platform::ToQString(document_->Item(side, index).text);
    if (node->text(0) != text) node->setText(0, text);
    // The edit box showing the item shows its text (after an undo, say).
    if (node_ == node && Edit->text() != text) {
        QSignalBlocker quiet(Edit);
        Edit->setText(text);
        Edit->setProperty("accepted", text);
    }
}

void KeyTreePage::ItemsInserted(kivoedit::KeySide side, int first, int count) {
    QTreeWidgetItem* root = Tree->Root();
    if (side != side_ || !root) return;
    QSignalBlocker quiet(Tree);
    for (int i = 0; i < count; ++i) {
        const kivoedit::KeyItem& item = document_->Item(side, first + i);
        auto* child = new QTreeWidgetItem(QStringList{platform::ToQString(item.text)});
        child->setData(0, kNodeDataRole, item.number);
        root->insertChild(first + i, child);
    }
}

void KeyTreePage::ItemsRemoved(kivoedit::KeySide side, int first, int count) {
    QTreeWidgetItem* root = Tree->Root();
    if (side != side_ || !root) return;
    QSignalBlocker quiet(Tree);
    for (int i = 0; i < count && first < root->childCount(); ++i) {
        QTreeWidgetItem* node = root->child(first);
        ForgetNode(node);
        delete node;  // the tree chooses the neighbour that becomes current
    }
}

void KeyTreePage::ItemMoved(kivoedit::KeySide side, int from, int to) {
    QTreeWidgetItem* root = Tree->Root();
    if (side != side_ || !root || from >= root->childCount() || to >= root->childCount()) return;
    QSignalBlocker quiet(Tree);
    const bool wasCurrent = Tree->currentItem() == root->child(from);
    QTreeWidgetItem* node = root->takeChild(from);
    root->insertChild(to, node);
    if (wasCurrent) Tree->setCurrentItem(node);
}

void KeyTreePage::ItemsRenumbered() {
    QTreeWidgetItem* root = Tree->Root();
    const auto& items = document_->Items(side_);
    for (int i = 0; root && i < root->childCount() && i < static_cast<int>(items.size()); ++i) {
        root->child(i)->setData(0, kNodeDataRole, items[static_cast<std::size_t>(i)].number);
    }
}

void KeyTreePage::EditModeClick() {
    editMode_ = !editMode_;
    UpdateControls();
    if (!editMode_) {
        // Clearing the selection also unbinds and empties the edit box.
        editMode_ = true;
        Tree->setCurrentItem(nullptr);
        Tree->clearSelection();
        TreeChange(nullptr);
        editMode_ = false;
        return;
    }
    document_->Touch();
    QTreeWidgetItem* root = Tree->Root();
    if (!Tree->currentItem() && root && root->childCount() > 0) {
        Tree->setCurrentItem(root->child(0));
    }
    TreeChange(Tree->currentItem());
    Edit->setFocus();
    Edit->end(false);
}

void KeyTreePage::TreeChange(QTreeWidgetItem* node) {
    if (editMode_ && node && node->parent()) {
        node_ = nullptr;
        Edit->setText(node->text(0));
        Edit->end(false);
        node_ = node;
    } else {
        node_ = nullptr;
        Edit->clear();
    }
    ShowNameMeaning(Edit->text());  // also when the box already held the text
}

// Beside the taxon's edit box: the parts its separators make, and any notes or picture file
// that the programs will not find in the key's folder. Hidden for a plain name.
void KeyTreePage::ShowNameMeaning(const QString& text) {
    if (!Meaning) return;
    const kivoedit::TaxonNameMeaning meaning =
        kivoedit::ReadTaxonName(platform::FromQString(text).value_or(std::string()), NameFolder());
    Meaning->setVisible(meaning.HasSeparator());
    if (!meaning.HasSeparator()) return;
    Meaning->setText(NameMeaningText(meaning));
}

void KeyTreePage::EditChange() {
    const std::optional<std::string> text = kivoedit::AcceptTypedName(
        Edit, [this] { emit Notice(platform::ToQString(overLengthMessage_)); });
    if (!text) return;
    ShowNameMeaning(Edit->text());
    if (editMode_ && node_) {
        document_->SetItemText(side_, IndexOf(node_), *text);
    } else if (KeyIsOpen()) {
        document_->Touch();
    }
}

void KeyTreePage::EditKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    QTreeWidgetItem* selected = SelectedItem();
    if (!selected) return;  // the root has no siblings
    QTreeWidgetItem* parent = selected->parent();
    const int at = parent->indexOfChild(selected);
    if (modifiers & Qt::ControlModifier) {
        // Ctrl+Up and Ctrl+Down move the item one place, as a drag would, from the keyboard.
        const int to = key == Qt::Key_Up ? at - 1 : key == Qt::Key_Down ? at + 1 : -1;
        if (to < 0 || to >= parent->childCount()) return;
        node_ = nullptr;
        document_->MoveItem(side_, at, to);
        Tree->setCurrentItem(selected);
        TreeChange(selected);
        return;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) &&
        at + 1 < parent->childCount()) {
        Tree->setCurrentItem(parent->child(at + 1));
    } else if (key == Qt::Key_Up && at > 0) {
        Tree->setCurrentItem(parent->child(at - 1));
    }
}

void KeyTreePage::NewClick() {
    QTreeWidgetItem* bound = node_;
    if (!bound || !bound->parent()) return;
    QTreeWidgetItem* root = bound->parent();
    const int at = root->indexOfChild(bound);
    document_->InsertItem(side_, at);
    QTreeWidgetItem* item = root->child(at);
    node_ = nullptr;
    Edit->clear();
    Tree->setCurrentItem(item);
    Edit->setFocus();
}

void KeyTreePage::DeleteClick() {
    QTreeWidgetItem* bound = node_;
    if (!bound || !bound->parent()) return;
    if (bound->parent()->childCount() <= 1) {
        // The grid can only be rearranged and saved with at least one item on each side.
        platform::ShowMessage(platform::MessageKind::Information, lastItemMessage_);
        return;
    }
    node_ = nullptr;
    Edit->clear();
    document_->DeleteItem(side_, IndexOf(bound));  // the tree chooses the new current item
    TreeChange(Tree->currentItem());
}

void KeyTreePage::TreeMouseDown(Qt::MouseButton button, QPoint at) {
    if (button != Qt::LeftButton || !editMode_) return;
    QTreeWidgetItem* node = Tree->itemAt(at);
    Tree->setCurrentItem(node);
    if (!node) Tree->clearSelection();
    if (node && node->parent()) {
        Tree->PrepareDrag(at);
        dragNode_ = node;
        Edit->setFocus();
        Edit->end(false);
    }
}

bool KeyTreePage::TreeDragOver(QPoint at) const {
    if (!dragNode_) return false;
    QTreeWidgetItem* target = Tree->itemAt(at);
    if (target == dragNode_) return false;
    if (target && !target->parent()) return false;  // the root
    return target || at.y() > kDropMarginTop;
}

void KeyTreePage::TreeDragDrop(QPoint at) {
    if (!TreeDragOver(at)) return;
    QTreeWidgetItem* dragged = dragNode_;
    QTreeWidgetItem* target = Tree->itemAt(at);
    QTreeWidgetItem* root = Tree->Root();
    // The item goes before the target, or to the end below the last item.
    const int from = root->indexOfChild(dragged);
    const int before = target ? root->indexOfChild(target) : root->childCount();
    const int to = before > from ? before - 1 : before;
    if (node_ == dragged) node_ = nullptr;
    document_->MoveItem(side_, from, to);
    Tree->setCurrentItem(root->child(to));
    TreeChange(root->child(to));
    dragNode_ = nullptr;
}

void KeyTreePage::CopyNames() {
    std::string lines;
    for (QTreeWidgetItem* item : Tree->selectedItems()) {
        const int index = IndexOf(item);
        if (index >= 0) lines += document_->Item(side_, index).text + "\n";
    }
    if (lines.empty()) return;
    QGuiApplication::clipboard()->setText(platform::ToQString(lines));
}

void KeyTreePage::PasteNames(const QString& text) {
    const int first = IndexOf(Tree->currentItem());
    if (first < 0) return;
    // A character with no Windows-1252 byte is refused with the message typing it gives.
    const std::optional<std::string> bytes = kivoedit::AcceptTyped(text);
    if (!bytes) return;
    std::vector<std::string> lines = kivoedit::PastedLines(*bytes);
    if (lines.empty()) return;
    if (first + static_cast<int>(lines.size()) > document_->Count(side_)) {
        platform::ShowMessage(
            platform::MessageKind::Error,
            platform::MessageText((Taxa() ? tr("Line %1 of the pasted names falls after the last "
                                               "taxon.")
                                          : tr("Line %1 of the pasted names falls after the last "
                                               "character state."))
                                      .arg(document_->Count(side_) - first + 1)));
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
        const std::string& before = document_->Item(side_, index).text;
        if (before != name) {
            group->Add(std::make_unique<kivoedit::ItemTextCommand>(side_, index, before, name));
        }
    }
    if (cut) platform::ShowMessage(platform::MessageKind::Error, overLengthMessage_);
    if (!group->commands().empty()) document_->Do(std::move(group));
    if (editMode_) TreeChange(Tree->currentItem());
}

bool KeyTreePage::Find(const std::string& query, bool forward, bool typed) {
    const int found = kivoedit::FindName(document_->Texts(side_), query,
                                         IndexOf(Tree->currentItem()), forward, typed);
    if (found < 0) return false;
    QTreeWidgetItem* item = Tree->Root()->child(found);
    Tree->setCurrentItem(item);
    Tree->scrollToItem(item);
    return true;
}

void KeyTreePage::SelectItem(int index) {
    QTreeWidgetItem* root = Tree->Root();
    if (!root || index >= root->childCount()) return;
    Tree->setCurrentItem(root->child(index));
    Tree->scrollToItem(root->child(index));
    Tree->setFocus();
}

bool KeyTreePage::MoveSelectedTo(int number) {
    QTreeWidgetItem* selected = SelectedItem();
    if (!selected) return false;
    const int at = selected->parent()->indexOfChild(selected);
    const int to = number - 1;
    if (to < 0 || to >= document_->Count(side_) || to == at) return false;
    node_ = nullptr;
    document_->MoveItem(side_, at, to);
    Tree->setCurrentItem(selected);
    Tree->scrollToItem(selected);
    TreeChange(selected);
    return true;
}

bool KeyTreePage::Offers(EditCommand command) const {
    return command == EditCommand::Find || command == EditCommand::FindAgain;
}

void KeyTreePage::AfterHistoryStep(bool) {
    Rebind();
}

void KeyTreePage::CopyToClipboard(bool) {
    if (KeyIsOpen()) CopyNames();
}

void KeyTreePage::PasteFromClipboard(const QString& text) {
    if (KeyIsOpen()) PasteNames(text);
}

// The name box in edit mode holds the focus while an item is chosen; Copy with nothing marked
// in it and Paste of lines act on the list's names, as they do outside edit mode.
bool KeyTreePage::TakesClipboardFrom(QLineEdit* box, bool copying) const {
    if (box != Edit || !KeyIsOpen()) return false;
    if (copying) return !box->hasSelectedText();
    // Names copied from a list end each with a line break; text from a box has none.
    const QString text = QGuiApplication::clipboard()->text();
    return text.contains('\n') || text.contains('\r');
}

bool KeyTreePage::FindItem(const std::string& query, bool forward, bool typed) {
    return Find(query, forward, typed);
}

void KeyTreePage::FocusMainView() {
    Tree->setFocus();
}

bool KeyTreePage::AskMoveTo() {
    QTreeWidgetItem* selected = SelectedItem();
    if (!selected) return false;
    const int count = document_->Count(side_);
    const int at = selected->parent()->indexOfChild(selected);
    bool chosen = false;
    const int number = QInputDialog::getInt(
        window(), tr("Move to"),
        tr("Move \u201C%1\u201D to number (1 to %2):").arg(selected->text(0)).arg(count), at + 1, 1,
        count, 1, &chosen);
    if (chosen) MoveSelectedTo(number);
    return true;
}
