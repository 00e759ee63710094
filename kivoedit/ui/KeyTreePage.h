#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/ui/EditorPage.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidgetItem;
class KeyTree;

// The Taxa page or the Character states page: one list of the key in a tree, an edit mode in
// which the selected item is renamed in the edit box, New and Delete, and reordering by drag and
// drop, Ctrl+Up and Ctrl+Down or Move to. The tree follows the document; every edit goes to the
// document as a command. Each item's node data is its number at the last arrangement.
class KeyTreePage : public EditorPage, private kivoedit::KeyDocumentObserver {
    Q_OBJECT

public:
    KeyTreePage(kivoedit::KeyDocument* document, kivoedit::KeySide side, QWidget* parent = nullptr);
    ~KeyTreePage() override;

    // What the page asks of the window that holds the key: whether one is open, and the folder
    // in which a taxon's notes and picture files are looked for (empty: none yet).
    std::function<bool()> KeyIsOpen = [] { return false; };
    std::function<std::string()> NameFolder = [] { return std::string(); };

    kivoedit::KeySide Side() const { return side_; }
    bool Taxa() const { return side_ == kivoedit::KeySide::Taxa; }
    bool EditMode() const { return editMode_; }

    // Components.
    QToolButton* EditButton;
    QPushButton* NewButton;
    QPushButton* DeleteButton;
    QLineEdit* Edit;
    QLabel* Meaning = nullptr;  // what the programs will read in a taxon's text (taxa page)
    KeyTree* Tree;

    // A key closed or opened: edit mode off; opening enables the edit button.
    void Reset();
    void EnableEditing();
    // The page shown or left: the edit box binds to the selected item or lets go of it.
    void PageShown(bool shown) override;
    // After an undo or redo: the edit box shows the selected item again.
    void Rebind();

    // The selected items' texts as lines on the clipboard; lines pasted rename the items from
    // the current one on, as one step.
    void CopyNames();
    void PasteNames(const QString& text);
    // The next (or previous) item whose text holds every word of `query`; false when none.
    bool Find(const std::string& query, bool forward, bool typed);
    // The item at `index` selected, shown and focused.
    void SelectItem(int index);
    // The selected item (not the root), or nothing.
    QTreeWidgetItem* SelectedItem() const;
    // Moves the selected item to place `number` (from 1); false when nothing moved.
    bool MoveSelectedTo(int number) override;

    // The Edit menu on the page: names copied and pasted as lines (also from the name box in
    // edit mode), find, move to. A notice tells of a typed name cut at the most a name holds.
    bool Offers(EditCommand command) const override;
    void AfterHistoryStep(bool shown) override;
    void CopyToClipboard(bool withNames) override;
    void PasteFromClipboard(const QString& text) override;
    bool TakesClipboardFrom(QLineEdit* box, bool copying) const override;
    bool FindItem(const std::string& query, bool forward, bool typed) override;
    void FocusMainView() override;
    bool AskMoveTo() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the buttons, the name box and the tree's mouse and drags do.
    void EditModeClick();
    void NewClick();
    void DeleteClick();
    void TreeChange(QTreeWidgetItem* node);
    void EditChange();
    void EditKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void TreeMouseDown(Qt::MouseButton button, QPoint at);
    bool TreeDragOver(QPoint at) const;
    void TreeDragDrop(QPoint at);

    void BuildControls();
    void ConnectControls();
    void UpdateControls();
    void ShowNameMeaning(const QString& text);
    int IndexOf(QTreeWidgetItem* node) const;
    void FillTree();
    void ForgetNode(QTreeWidgetItem* node);

    // How the tree follows the document.
    void DocumentReset() override;
    void ItemTextChanged(kivoedit::KeySide side, int index) override;
    void ItemsInserted(kivoedit::KeySide side, int first, int count) override;
    void ItemsRemoved(kivoedit::KeySide side, int first, int count) override;
    void ItemMoved(kivoedit::KeySide side, int from, int to) override;
    void ItemsRenumbered() override;

    kivoedit::KeyDocument* document_;
    kivoedit::KeySide side_;
    bool editMode_ = false;
    QTreeWidgetItem* node_ = nullptr;  // the item the edit box renames
    QTreeWidgetItem* dragNode_ = nullptr;
    std::string overLengthMessage_;
    std::string lastItemMessage_;
    std::string rootText_;
};
