#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keyformat/NumericValue.h"
#include "kivoedit/model/DataGridCells.h"
#include "kivoedit/model/KeyIndexFile.h"

namespace kivoedit {

class KeyCommand;
class KeyDocument;

// The two lists of a key.
enum class KeySide { Taxa, States };

// The number of an item that has had no place in the grid yet (shown as "New").
constexpr int kNewItemNumber = 16777215;

// A taxon or a character state: its whole text (a taxon's separators included) and the number
// it had at the last arrangement, which the tree pages show until the grid is arranged again.
struct KeyItem {
    std::string text;
    int number = kNewItemNumber;
};

// A rectangle of cells: states [state, state + states), taxa [taxon, taxon + taxa).
struct CellRect {
    int state = 0;
    int taxon = 0;
    int states = 0;
    int taxa = 0;
};

// A rectangle of numeric values: numeric characters [character, character + characters), taxa
// [taxon, taxon + taxa).
struct NumericRect {
    int character = 0;
    int taxon = 0;
    int characters = 0;
    int taxa = 0;
};

// The numeric values of a rectangle, taxon by taxon, for the undo history.
struct NumericBlock {
    NumericRect rect;
    std::vector<keyformat::NumericValue> values;
    std::size_t Bytes() const;
};

// What the views of a document are told after each change. Every callback comes after the
// document has changed; positions count from 0 in list order. BatchBegun and BatchEnded bracket
// each edit, undo and redo, so a view may gather what a large step changes and redraw once.
class KeyDocumentObserver {
public:
    virtual ~KeyDocumentObserver() = default;
    virtual void DocumentReset() {}
    virtual void TitleChanged() {}
    virtual void ItemTextChanged(KeySide, int /*index*/) {}
    // Inserting or removing a taxon inserts or removes its row of cells, a state its column.
    virtual void ItemsInserted(KeySide, int /*first*/, int /*count*/) {}
    virtual void ItemsRemoved(KeySide, int /*first*/, int /*count*/) {}
    virtual void ItemMoved(KeySide, int /*from*/, int /*to*/) {}
    virtual void CellsChanged(const CellRect&) {}
    // Every item's number is its place again.
    virtual void ItemsRenumbered() {}
    // The modified mark or the undo history (its captions) changed.
    virtual void HistoryChanged() {}
    // The character index changed (or the key's index file was read anew).
    virtual void IndexChanged() {}
    // The numeric characters (and their values) were replaced whole.
    virtual void NumericReset() {}
    // Inserting or removing a numeric character inserts or removes its values.
    virtual void NumericCharactersInserted(int /*first*/, int /*count*/) {}
    virtual void NumericCharactersRemoved(int /*first*/, int /*count*/) {}
    virtual void NumericCharacterMoved(int /*from*/, int /*to*/) {}
    // Its name, unit or kind.
    virtual void NumericCharacterChanged(int /*index*/) {}
    virtual void NumericValuesChanged(const NumericRect&) {}
    virtual void BatchBegun() {}
    virtual void BatchEnded() {}
};

// Called after a command has been done for the first time; may return a command that goes with
// it in the same undo step (already done by the follower), or nothing. This is how data that
// depends on the lists (the character index) keeps in step with inserts, deletes and moves.
using KeyCommandFollower = std::function<std::unique_ptr<KeyCommand>(const KeyCommand&)>;

// The open key of the editor as data: the title text, the taxa and the character states in list
// order, and the matrix of cells (in list order at all times). Every change by the user goes
// through Do() as a command and becomes one step of the undo history; the primitive changes
// that commands make are the Apply* members, which tell the observers. No Qt.
class KeyDocument {
public:
    KeyDocument();
    ~KeyDocument();
    KeyDocument(const KeyDocument&) = delete;
    KeyDocument& operator=(const KeyDocument&) = delete;

    // A new content; the history empties and the document counts as saved unless `modified`.
    void Reset(std::string titleText, std::vector<std::string> taxa,
               std::vector<std::string> states, DataGridCells cells, bool modified);
    // A key of `taxa` x `states` unknown cells with empty texts (a new key: modified).
    void ResetEmpty(int taxa, int states);
    // No key: nothing in any list.
    void Clear();

    // The title page as the memo holds it: each line followed by "\n".
    const std::string& TitleText() const { return title_; }
    std::vector<std::string> TitleLines() const;

    int TaxonCount() const { return static_cast<int>(taxa_.size()); }
    int StateCount() const { return static_cast<int>(states_.size()); }
    int Count(KeySide side) const { return static_cast<int>(Items(side).size()); }
    const std::vector<KeyItem>& Items(KeySide side) const {
        return side == KeySide::Taxa ? taxa_ : states_;
    }
    // The texts of one side's items, in order.
    std::vector<std::string> Texts(KeySide side) const;
    const KeyItem& Item(KeySide side, int index) const {
        return Items(side)[static_cast<std::size_t>(index)];
    }
    const std::string& TaxonText(int taxon) const { return Item(KeySide::Taxa, taxon).text; }
    const std::string& StateText(int state) const { return Item(KeySide::States, state).text; }

    // The character index: none, the one read from the key's index file (or made in the
    // editor), or an index file kept as it is. Its ranges follow inserted, deleted and moved
    // states in the same undo step (see IndexCommands.h).
    const KeyIndexFile& IndexFile() const { return index_; }
    // The index of a key just opened or made; no undo step.
    void ResetIndex(KeyIndexFile index);

    // The numeric characters in their own order, and every taxon's value for each (values[c][t],
    // taxa in list order at all times: they follow inserted, removed and moved taxa).
    const keyformat::NumericData& Numeric() const { return numeric_; }
    int NumericCount() const { return static_cast<int>(numeric_.characters.size()); }
    const keyformat::NumericCharacter& NumericCharacterAt(int character) const {
        return numeric_.characters[static_cast<std::size_t>(character)];
    }
    const keyformat::NumericValue& NumericValueAt(int character, int taxon) const {
        return numeric_
            .values[static_cast<std::size_t>(character)][static_cast<std::size_t>(taxon)];
    }
    // The numeric characters of a key just opened or made (each character's values cut or
    // filled with unknowns to the taxa); no undo step. `keptFile`: the key's numeric file could
    // not be read and is to be left as it is by a save of the same key without numeric
    // characters ("" when there is none such).
    void ResetNumeric(keyformat::NumericData numeric, std::string keptFile = {});
    const std::string& KeptNumericFile() const { return keptNumericFile_; }

    // The cells in grid coordinates: column s + 1 is state s, row t is taxon t (column 0 of
    // the store is unused; the names are the taxa's texts).
    const DataGridCells& Cells() const { return cells_; }
    std::string Cell(int state, int taxon) const { return cells_.Cell(state + 1, taxon); }
    // The byte a save writes for the cell: its first byte, a space when it is empty.
    char CellCode(int state, int taxon) const;

    // The arrangement: items show their former numbers after a move, insert or delete, until
    // the grid is next shown or saved. Rearrange gives every item its place as its number;
    // each empty cell of an item that had a number is reported and becomes "?".
    bool NeedsRearranging() const;
    void Rearrange(const std::function<void(int col, int row)>& emptyCell = {});

    // Editing: the command is done and becomes a step of the history (or joins the step before
    // when both are edits of the same text). Redo history after the current step is dropped.
    void Do(std::unique_ptr<KeyCommand> command);
    // The usual edits; each does nothing when it would change nothing.
    void SetTitleText(const std::string& text);
    void SetItemText(KeySide side, int index, const std::string& text);
    void InsertItem(KeySide side, int at);
    void DeleteItem(KeySide side, int index);
    void MoveItem(KeySide side, int from, int to);
    // One cell, or a rectangle set to `codes` (row by row, one byte a cell), under `name`.
    void SetCell(int state, int taxon, const std::string& text);
    void SetCells(const CellRect& rect, const std::vector<char>& codes, const std::string& name);

    // Numeric characters: each edit is a step and does nothing when it would change nothing.
    // Those that return a text refuse what the numeric file cannot hold (an empty name, a tab,
    // a name over 80 characters) and an integer kind that a value of the character has a
    // fraction for: the text says why, and nothing changes; "" when done.
    std::string InsertNumericCharacter(int at, const keyformat::NumericCharacter& character);
    void DeleteNumericCharacter(int index);
    void MoveNumericCharacter(int from, int to);
    std::string RenameNumericCharacter(int index, const std::string& name);
    std::string SetNumericUnit(int index, const std::string& unit);
    std::string SetNumericKind(int index, keyformat::NumericKind kind);
    std::string KindRefusal(int index, keyformat::NumericKind kind) const;
    // Values given in `block` (taxon by taxon) under the step's `name`; the caller has read
    // them for their characters' kinds.
    void SetNumericValues(NumericBlock block, const std::string& name);
    void SetNumericValue(int character, int taxon, keyformat::NumericValue value);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    std::string UndoName() const;
    std::string RedoName() const;
    void Undo();
    void Redo();
    std::size_t StepCount() const { return steps_.size(); }
    // The bytes the history holds (for figures).
    std::size_t HistoryBytes() const;

    // Modified: changed since the last save (or never saved). Undo or redo back to the state
    // of the last save clears it. Touch marks the key modified with no step of its own.
    bool Modified() const { return touched_ || done_ != saved_; }
    void Touch();
    void MarkSaved();

    void AddObserver(KeyDocumentObserver* observer);
    void RemoveObserver(KeyDocumentObserver* observer);
    void AddFollower(KeyCommandFollower follower);

    // The primitive changes, for commands: each changes the data and tells the observers.
    void ApplyTitleText(const std::string& text);
    void ApplyItemText(KeySide side, int index, const std::string& text);
    // Inserts `items` at `at`; `cells` holds their rows (taxa) or columns (states) of cells as
    // stored, or is empty for cells of "?".
    void ApplyInsertItems(KeySide side, int at, const std::vector<KeyItem>& items,
                          const DataGridCells::Block* cells, const NumericBlock* numeric = nullptr);
    // Removes `count` items at `at`, returning them and their cells.
    // `numeric`: for taxa, their numeric values as ApplyRemoveItems gave them (unknown when none).
    std::vector<KeyItem> ApplyRemoveItems(KeySide side, int at, int count,
                                          DataGridCells::Block* cells,
                                          NumericBlock* numeric = nullptr);
    void ApplyMoveItem(KeySide side, int from, int to);
    void ApplyCells(const DataGridCells::Block& block);
    // The index becomes `index` (none when empty).
    void ApplyIndex(const std::optional<CharacterIndex>& index);
    // The stored cells of a rectangle (clipped to the matrix).
    DataGridCells::Block BlockOf(const CellRect& rect) const;
    // Numeric characters put in at `at` with the values of `values` (whose rect starts at
    // character `at`; unknown when none), taken out with their values, moved, changed.
    void ApplyInsertNumeric(int at, const std::vector<keyformat::NumericCharacter>& characters,
                            const NumericBlock* values);
    std::vector<keyformat::NumericCharacter> ApplyRemoveNumeric(int at, int count,
                                                                NumericBlock* values);
    void ApplyMoveNumeric(int from, int to);
    void ApplyNumericCharacter(int index, const keyformat::NumericCharacter& character);
    void ApplyNumericValues(const NumericBlock& block);
    // The values of a rectangle (clipped to the numeric characters and taxa).
    NumericBlock NumericBlockOf(const NumericRect& rect) const;

private:
    std::vector<KeyItem>& MutableItems(KeySide side) {
        return side == KeySide::Taxa ? taxa_ : states_;
    }
    void Notify(const std::function<void(KeyDocumentObserver&)>& tell);
    void ResetHistory(bool modified);
    // Writes the values of `block` (clipped) without telling anyone; returns where.
    NumericRect PutNumericValues(const NumericBlock& block);
    // The numeric values of taxa put in (unknown, or from `numeric`), taken out, moved.
    void InsertNumericTaxa(int at, int count, const NumericBlock* numeric);
    void RemoveNumericTaxa(int at, int count, NumericBlock* numeric);
    void MoveNumericTaxon(int from, int to);

    struct Batch;

    std::string title_;
    std::vector<KeyItem> taxa_;
    std::vector<KeyItem> states_;
    DataGridCells cells_;
    KeyIndexFile index_;
    keyformat::NumericData numeric_;
    std::string keptNumericFile_;

    std::vector<std::unique_ptr<KeyCommand>> steps_;
    std::size_t done_ = 0;  // steps applied
    static constexpr std::size_t kNever = ~std::size_t(0);
    std::size_t saved_ = 0;  // done_ at the last save; kNever when no saved state is in reach
    bool touched_ = false;
    int batchDepth_ = 0;
    std::vector<KeyDocumentObserver*> observers_;
    std::vector<KeyCommandFollower> followers_;
};

}  // namespace kivoedit
