#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "kivoedit/model/CharacterIndex.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/ui/EditorPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class QTableView;
class IndexButtonsModel;
class IndexStatesModel;

// The Index page of the editor: the key's character index as KivoWin's Index window lays it
// out (a column per group, its buttons from the top), and what the chosen button stands for:
// its text, picture reference and ranges of states, typed ("12-18, 40") or checked in the list
// of all states. States in no button are listed below. Every change goes to the document as
// one undo step; the page follows the document.
class IndexPage : public EditorPage, private kivoedit::KeyDocumentObserver {
    Q_OBJECT

public:
    explicit IndexPage(kivoedit::KeyDocument& document, QWidget* parent = nullptr);
    ~IndexPage() override;

    // The chosen group and button (-1 when none).
    int CurrentGroup() const { return FGroup; }
    int CurrentButton() const { return FButton; }
    void Choose(int group, int button);

    // Find... on the page: its own find box takes the focus.
    bool Offers(EditCommand command) const override;
    bool FocusOwnFindBox() override;

    // Components.
    QLabel* MessageLabel;
    QPushButton* ButtonNewIndex;
    QPushButton* ButtonFromStateNames;
    QComboBox* GroupingBox;
    QTableView* ButtonTable;
    IndexButtonsModel* ButtonsModel;
    QPushButton* ButtonAddGroup;
    QPushButton* ButtonDeleteGroup;
    QPushButton* ButtonAddButton;
    QPushButton* ButtonDeleteButton;
    QSpinBox* ColumnWidthBox;
    QSpinBox* GapBox;
    QLineEdit* EditGroupCaption;
    QLineEdit* EditButtonText;
    QLineEdit* EditPicture;
    QLineEdit* EditRanges;
    QLineEdit* EditFind;
    QListView* StateList;
    IndexStatesModel* StatesModel;
    QSortFilterProxyModel* StatesFilter;
    QLabel* LabelNoButton;
    QPlainTextEdit* StatesInNoButton;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the page's buttons, boxes and keys do.
    void NewIndexClick();
    void NewIndexFromStateNamesClick();
    void AddGroupClick();
    void DeleteGroupClick();
    void AddButtonClick();
    void DeleteButtonClick();
    void MoveButton(int delta);  // Ctrl+Up / Ctrl+Down
    void MoveGroup(int delta);   // Ctrl+Left / Ctrl+Right
    void MoveButtonTo(int fromGroup, int fromButton, int toGroup, int toButton);
    void GroupCaptionEdited();
    void ButtonTextEdited();
    void PictureEdited();
    void RangesEdited();
    void ColumnSizesEdited();
    void StateToggled(int state, bool checked);

    bool RouteHistoryShortcut(QObject* watched, QEvent* event);
    void BuildControls();
    QWidget* BuildIndexSide();
    QWidget* BuildStatesSide();
    bool Editable() const;
    kivoedit::CharacterIndex Copy() const;
    // Makes `index` the document's index as the step `name`, then chooses group and button.
    void Change(const std::string& name, kivoedit::CharacterIndex index, int group, int button);
    const kivoedit::IndexButton* ChosenButton() const;
    void Refresh();
    void ShowChosen();

    // The page is read again once at the end of each change of the document that touches the
    // index or the states.
    void DocumentReset() override { FStale = true; }
    void IndexChanged() override { FStale = true; }
    void ItemTextChanged(kivoedit::KeySide side, int) override { Touch(side); }
    void ItemsInserted(kivoedit::KeySide side, int, int) override { Touch(side); }
    void ItemsRemoved(kivoedit::KeySide side, int, int) override { Touch(side); }
    void ItemMoved(kivoedit::KeySide side, int, int) override { Touch(side); }
    void BatchEnded() override;
    void Touch(kivoedit::KeySide side) {
        if (side == kivoedit::KeySide::States) FStale = true;
    }

    kivoedit::KeyDocument& FDocument;
    int FGroup = -1;
    int FButton = -1;
    bool FShowing = false;
    bool FStale = false;
    // The button the states list was last scrolled for.
    int FScrolledGroup = -1;
    int FScrolledButton = -1;
};
