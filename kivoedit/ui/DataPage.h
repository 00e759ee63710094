#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/ui/EditorPage.h"

class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;
class DataGridModel;
class TfrmOneMoment;

// The Data page: the matrix in a grid of codes typed in one of three entry modes, the current
// taxon and state above it (as labels, or in edit modes as boxes that rename them), a hint of
// both under the mouse, blocks of cells copied, pasted, deleted and filled, and the
// rearrangement that gives the grid the lists' order when it is shown. The grid follows the
// document; every edit goes to the document as a command.
class DataPage : public EditorPage, private kivoedit::KeyDocumentObserver {
    Q_OBJECT

public:
    // `nameColumnWidth`: the width of the names the user last chose.
    DataPage(kivoedit::KeyDocument* document, int nameColumnWidth, QWidget* parent = nullptr);
    ~DataPage() override;

    // Whether the window that holds the key has one open.
    std::function<bool()> KeyIsOpen = [] { return false; };
    // The window the rearrangement shows while it runs; none by default.
    TfrmOneMoment* ProgressWindow = nullptr;

    // Components.
    QToolButton* SpeedButtonTaxEdit;
    QLabel* LabelTax;
    QLineEdit* EditTax;
    QToolButton* SpeedButtonChrEdit;
    QLabel* LabelChr;
    QLineEdit* EditChr;
    QTableView* DataGrid;
    ::DataGridModel* DataGridModel;

    // A key closed or opened: edit modes off, the first cell current; opening enables the edit
    // buttons.
    void Reset();
    void EnableEditing();
    // The page shown (the grid rearranged when it needs it and focused) or left.
    void PageShown(bool shown) override;
    // After an undo or redo while the page is shown: the grid in list order, the boxes bound.
    void Refresh();

    // The Edit menu on the page: blocks of cells copied with or without their names, pasted
    // and filled; find of a taxon or state.
    bool Offers(EditCommand command) const override;
    void AfterHistoryStep(bool shown) override;
    void CopyToClipboard(bool withNames) override;
    void PasteFromClipboard(const QString& text) override;
    void FillSelection(char code) override;
    bool FindItem(const std::string& query, bool forward, bool typed) override;
    void FocusMainView() override;

    // 1: the current cell moves along the taxon after a code; 2: down the state; 3: stays.
    void SetEntryMode(int mode) { entryMode_ = mode; }
    int EntryMode() const { return entryMode_; }

    bool NeedsRearranging() const;
    void Rearrange();

    // The grid's current cell, in grid coordinates (column 0 holds the names).
    int GridCol() const { return col_; }
    int GridRow() const { return row_; }
    void SetGridCurrent(int col, int row);
    std::string GridCell(int col, int row) const;
    int GridColCount() const;
    int GridRowCount() const;

    // The hint of the cell under the mouse.
    const QString& Hint() const { return hintText_; }
    bool HintShown() const { return hintShown_; }
    void HideHint();

    // The selected rectangle of cells, or the current cell when nothing is selected.
    kivoedit::CellRect Selection() const;
    void SelectBlock(const kivoedit::CellRect& rect);
    // The selection on the clipboard as text (with the names: a first column and line of them).
    void Copy(bool withNames);
    // A block of cells from the clipboard at the current cell, as one step; a block that does not
    // fit or cannot be read changes nothing and says why.
    void PasteBlock(const QString& text);
    // The Delete key: a block of cells becomes unknown (one cell: empty).
    void DeleteClick();
    void Fill(char value);

    // Find: the next (or previous) taxon or state whose text holds every word of `query`; a taxon
    // makes its row current, a state its column. False when none.
    void FindBarOpened() override { lastFound_ = -1; }
    bool Find(const std::string& query, bool forward, bool typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the grid's keys and mouse do.
    bool KeyPress(QChar typed);  // true when the key was taken
    void KeyUp();
    void Clear();               // one cell emptied
    void MouseMove(QPoint at);  // grid viewport coordinates
    void Exit();
    void SelectCell(int col, int row);

    void BuildControls();
    void BuildGrid();
    void ConnectControls();
    void UpdateControls();
    void EditModeClick(kivoedit::KeySide side);
    void EditChange(kivoedit::KeySide side);
    bool GridEvent(QEvent* event);
    // The taxon or state shown with `number` at the last arrangement: its place, or -1.
    int PlaceOf(kivoedit::KeySide side, int number) const;
    QString NumberText(kivoedit::KeySide side, int number) const;

    // How the page follows the document.
    void DocumentReset() override;
    void ItemTextChanged(kivoedit::KeySide side, int index) override;
    void ItemsInserted(kivoedit::KeySide side, int first, int count) override;
    void ItemsRemoved(kivoedit::KeySide side, int first, int count) override;
    void ItemMoved(kivoedit::KeySide side, int from, int to) override;

    // What each side's box shows.
    struct Side {
        bool editMode = false;
        int bound = -1;  // the item the box renames, or -1
        QLineEdit* edit = nullptr;
    };
    Side& SideOf(kivoedit::KeySide side) {
        return side == kivoedit::KeySide::Taxa ? taxa_ : states_;
    }

    kivoedit::KeyDocument* document_;
    int nameColumnWidth_;
    Side taxa_;
    Side states_;
    int entryMode_ = 1;
    bool advancePending_ = false;
    int hintCol_ = -1;
    int hintRow_ = -1;
    QString hintText_;
    bool hintShown_ = false;
    int col_ = 1;
    int row_ = 0;
    int lastFound_ = -1;  // the last match: a taxon's row, or taxa + a state
};
