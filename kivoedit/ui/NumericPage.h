#pragma once

#include <QString>
#include <functional>
#include <string>

#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/ui/EditorPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class NumericCellDelegate;
class NumericGridModel;

// The Numeric characters page: the key's numeric characters as the columns of a grid whose rows
// are the taxa, each cell a value typed in the notation of measurements ("2-5", "(1-)2-3(-4)",
// blank unknown, "-" inapplicable). Above the grid the current character's name, unit and kind,
// and the buttons that add, delete and move characters. A value that does not read is refused
// where it is typed, with the reason under the grid. Blocks of values are copied and pasted as
// tab-separated text; find goes to a taxon or a numeric character. Every edit goes to the
// document as a command.
class NumericPage : public EditorPage, private kivoedit::KeyDocumentObserver {
    Q_OBJECT

public:
    explicit NumericPage(kivoedit::KeyDocument* document, QWidget* parent = nullptr);
    ~NumericPage() override;

    // Whether the window that holds the key has one open.
    std::function<bool()> KeyIsOpen = [] { return false; };

    // The current cell: numeric character and taxon, from 0 (-1 with none).
    int CurrentCharacter() const;
    int CurrentTaxon() const;
    void SetCurrent(int character, int taxon);
    // The selected block of values, or the current cell when nothing is selected.
    kivoedit::NumericRect Selection() const;
    void SelectBlock(const kivoedit::NumericRect& rect);
    // What the page says under the grid: why a value or a name was refused, or how to begin.
    QString Message() const;
    QTableView* Grid() const { return grid_; }

    // The buttons, and the boxes of the current numeric character.
    void NewClick();
    void DeleteClick();
    void MoveClick(int step);
    // The Delete key: the selected values become unknown.
    void ClearValues();

    // The Edit menu on the page.
    bool Offers(EditCommand command) const override;
    void PageShown(bool shown) override;
    void AfterHistoryStep(bool shown) override;
    void CopyToClipboard(bool withNames) override;
    void PasteFromClipboard(const QString& text) override;
    bool FindItem(const std::string& query, bool forward, bool typed) override;
    void FocusMainView() override;
    bool AskMoveTo() override;
    bool MoveSelectedTo(int number) override;
    void FindBarOpened() override { lastFound_ = -1; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildCharacterBar();
    void BuildGrid();
    void ConnectControls();
    void ScrollToCurrent();
    // The boxes show the current numeric character; the buttons follow what can be done.
    void ShowCurrentCharacter();
    void UpdateButtons();
    void NameTyped();
    void UnitTyped();
    void KindChosen();
    void Refuse(const QString& reason);
    void ClearMessage();

    void DocumentReset() override;
    void NumericReset() override;
    void NumericCharactersInserted(int, int) override { ShowCurrentCharacter(); }
    void NumericCharactersRemoved(int, int) override { ShowCurrentCharacter(); }
    void NumericCharacterMoved(int, int) override { ShowCurrentCharacter(); }
    void NumericCharacterChanged(int index) override;
    void BatchEnded() override;

    kivoedit::KeyDocument* document_;
    QPushButton* newButton_;
    QPushButton* deleteButton_;
    QPushButton* leftButton_;
    QPushButton* rightButton_;
    QLineEdit* nameBox_;
    QLineEdit* unitBox_;
    QComboBox* kindBox_;
    QTableView* grid_;
    NumericGridModel* model_;
    NumericCellDelegate* delegate_;
    QLabel* message_;
    QString refusal_;
    int shown_ = -1;         // the numeric character the boxes show
    int keptCharacter_ = 0;  // the current cell over a reset of the grid
    int keptTaxon_ = 0;
    bool filling_ = false;  // the boxes are being filled, not typed into
    int lastFound_ = -1;    // the last match: a taxon's row, or taxa + a numeric character
};
