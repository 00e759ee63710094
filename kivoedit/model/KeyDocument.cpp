#include "kivoedit/model/KeyDocument.h"

#include <algorithm>
#include <utility>

#include "keyformat/Text.h"
#include "kivoedit/model/IndexCommands.h"
#include "kivoedit/model/KeyCommands.h"

namespace kivoedit {

// Brackets a change for the observers; nested brackets tell them once.
struct KeyDocument::Batch {
    explicit Batch(KeyDocument& document) : document(document) {
        if (document.batchDepth_++ == 0) {
            document.Notify([](KeyDocumentObserver& o) { o.BatchBegun(); });
        }
    }
    ~Batch() {
        if (--document.batchDepth_ == 0) {
            document.Notify([](KeyDocumentObserver& o) { o.BatchEnded(); });
        }
    }
    KeyDocument& document;
};

KeyDocument::KeyDocument() {
    // The lambda keeps `this`, which holds because a document can be neither copied nor moved.
    AddFollower([this](const KeyCommand& done) { return FollowStatesInIndex(*this, done); });
}
// Defined here because the unique_ptrs in steps_ need the complete KeyCommand, which the header
// only declares.
KeyDocument::~KeyDocument() = default;

void KeyDocument::Notify(const std::function<void(KeyDocumentObserver&)>& tell) {
    // An observer may remove itself while told.
    const std::vector<KeyDocumentObserver*> observers = observers_;
    for (KeyDocumentObserver* observer : observers) {
        // An observer that an earlier one removed during this round may already be destroyed, so
        // it is looked up before the call. One added during the round is not in the copy and hears
        // from the next notification on.
        if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) {
            tell(*observer);
        }
    }
}

std::vector<std::string> KeyDocument::Texts(KeySide side) const {
    std::vector<std::string> texts;
    texts.reserve(Items(side).size());
    for (const KeyItem& item : Items(side)) texts.push_back(item.text);
    return texts;
}

void KeyDocument::AddObserver(KeyDocumentObserver* observer) {
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void KeyDocument::RemoveObserver(KeyDocumentObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void KeyDocument::AddFollower(KeyCommandFollower follower) {
    if (follower) followers_.push_back(std::move(follower));
}

void KeyDocument::ResetHistory(bool modified) {
    steps_.clear();
    done_ = 0;
    // With kNever no number of undone steps equals saved_, so the key stays modified until
    // MarkSaved or another reset.
    saved_ = modified ? kNever : 0;
    touched_ = false;
}

void KeyDocument::Reset(std::string titleText, std::vector<std::string> taxa,
                        std::vector<std::string> states, DataGridCells cells, bool modified) {
    Batch batch(*this);
    title_ = std::move(titleText);
    index_ = KeyIndexFile();
    taxa_.clear();
    states_.clear();
    for (std::size_t t = 0; t < taxa.size(); ++t) {
        taxa_.push_back(KeyItem{std::move(taxa[t]), static_cast<int>(t)});
    }
    for (std::size_t s = 0; s < states.size(); ++s) {
        states_.push_back(KeyItem{std::move(states[s]), static_cast<int>(s)});
    }
    cells_ = std::move(cells);
    numeric_ = keyformat::NumericData();
    keptNumericFile_.clear();
    if (cells_.RowCount() != TaxonCount() || cells_.ColCount() != StateCount() + 1) {
        cells_.SetSize(StateCount() + 1, TaxonCount());
    }
    ResetHistory(modified);
    Notify([](KeyDocumentObserver& o) { o.DocumentReset(); });
    Notify([](KeyDocumentObserver& o) { o.HistoryChanged(); });
}

void KeyDocument::ResetEmpty(int taxa, int states) {
    DataGridCells cells;
    cells.Fill(states + 1, taxa, '?');
    Reset(std::string(), std::vector<std::string>(static_cast<std::size_t>(std::max(taxa, 0))),
          std::vector<std::string>(static_cast<std::size_t>(std::max(states, 0))), std::move(cells),
          true);
}

void KeyDocument::Clear() {
    DataGridCells cells;
    cells.SetSize(1, 0);
    Reset(std::string(), {}, {}, std::move(cells), false);
}

void KeyDocument::ResetIndex(KeyIndexFile index) {
    Batch batch(*this);
    index_ = std::move(index);
    Notify([](KeyDocumentObserver& o) { o.IndexChanged(); });
}

void KeyDocument::ResetNumeric(keyformat::NumericData numeric, std::string keptFile) {
    Batch batch(*this);
    numeric.values.resize(numeric.characters.size());
    for (auto& values : numeric.values) values.resize(taxa_.size());
    numeric_ = std::move(numeric);
    keptNumericFile_ = std::move(keptFile);
    Notify([](KeyDocumentObserver& o) { o.NumericReset(); });
}

void KeyDocument::ApplyIndex(const std::optional<CharacterIndex>& index) {
    Batch batch(*this);
    index_.SetIndex(index);
    Notify([](KeyDocumentObserver& o) { o.IndexChanged(); });
}

std::vector<std::string> KeyDocument::TitleLines() const {
    return keyformat::SplitLines(title_);
}

char KeyDocument::CellCode(int state, int taxon) const {
    char code = ' ';
    return cells_.FirstByte(state + 1, taxon, code) ? code : ' ';
}

bool KeyDocument::NeedsRearranging() const {
    for (std::size_t i = 0; i < taxa_.size(); ++i) {
        // With three items numbered 0, 1, 2, deleting the first leaves 1, 2 at places 0, 1, which
        // counts as out of place; undoing that brings the item back with its number 0.
        if (taxa_[i].number != static_cast<int>(i)) return true;
    }
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].number != static_cast<int>(i)) return true;
    }
    return false;
}

void KeyDocument::Rearrange(const std::function<void(int col, int row)>& emptyCell) {
    if (taxa_.empty() || states_.empty()) return;
    Batch batch(*this);
    // The empty cells are listed first, so that the matrix is not changed while ForEachEmpty walks
    // it.
    std::vector<std::pair<int, int>> empty;
    cells_.ForEachEmpty([&empty](int col, int row) { empty.emplace_back(col, row); });
    for (const auto& [col, row] : empty) {
        // A cell whose taxon or state is new is filled too, but not reported.
        const bool known = taxa_[static_cast<std::size_t>(row)].number != kNewItemNumber &&
                           states_[static_cast<std::size_t>(col - 1)].number != kNewItemNumber;
        if (known && emptyCell) emptyCell(col, row);
        cells_.SetCode(col, row, '?');
        const CellRect rect{col - 1, row, 1, 1};
        Notify([&rect](KeyDocumentObserver& o) { o.CellsChanged(rect); });
    }
    for (std::size_t i = 0; i < taxa_.size(); ++i) taxa_[i].number = static_cast<int>(i);
    for (std::size_t i = 0; i < states_.size(); ++i) states_[i].number = static_cast<int>(i);
    Notify([](KeyDocumentObserver& o) { o.ItemsRenumbered(); });
}

void KeyDocument::Do(std::unique_ptr<KeyCommand> command) {
    if (!command) return;
    Batch batch(*this);
    // The followers are called after this, so they find the key already changed.
    command->Redo(*this);
    std::vector<std::unique_ptr<KeyCommand>> extras;
    for (const KeyCommandFollower& follow : followers_) {
        // A follower has already done what it returns, so the extra is stored without a Redo here.
        if (std::unique_ptr<KeyCommand> extra = follow(*command))
            extras.push_back(std::move(extra));
    }
    const bool grouped = !extras.empty();
    if (grouped) {
        auto whole = std::make_unique<CommandGroup>(command->Name());
        whole->Add(std::move(command));
        for (auto& extra : extras) whole->Add(std::move(extra));
        command = std::move(whole);
    }
    steps_.resize(done_);  // the steps that were undone cannot be redone any more
    // The saved state lay among the dropped steps. Saved at 5, undone to 3 and then edited, the
    // key cannot get back to it by undo or redo.
    if (saved_ != kNever && saved_ > done_) saved_ = kNever;
    // Edits of one text join the step before, unless that step is the saved state.
    if (!grouped && done_ > 0 && saved_ != done_ && steps_.back()->Absorb(*command)) {
        // done_ does not move, as the earlier step now ends in the new text. Had that step been
        // the saved one, done_ would still equal saved_ and the key would pass as unmodified.
        Notify([](KeyDocumentObserver& o) { o.HistoryChanged(); });
        return;
    }
    steps_.push_back(std::move(command));
    ++done_;
    Notify([](KeyDocumentObserver& o) { o.HistoryChanged(); });
}

std::string KeyDocument::UndoName() const {
    // With done_ at 2 of 3 steps, steps_[1] is undone next and steps_[2] redone next.
    return CanUndo() ? steps_[done_ - 1]->Name() : std::string();
}

std::string KeyDocument::RedoName() const {
    return CanRedo() ? steps_[done_]->Name() : std::string();
}

void KeyDocument::Undo() {
    if (!CanUndo()) return;
    Batch batch(*this);
    // Followers are not asked again: their commands sit in the group and are undone with it.
    steps_[done_ - 1]->Undo(*this);
    --done_;
    // Reaching the saved step also drops a mark set by Touch.
    if (done_ == saved_) touched_ = false;
    Notify([](KeyDocumentObserver& o) { o.HistoryChanged(); });
}

void KeyDocument::Redo() {
    if (!CanRedo()) return;
    Batch batch(*this);
    steps_[done_]->Redo(*this);
    ++done_;
    if (done_ == saved_) touched_ = false;
    Notify([](KeyDocumentObserver& o) { o.HistoryChanged(); });
}

std::size_t KeyDocument::HistoryBytes() const {
    std::size_t bytes = 0;
    for (const auto& step : steps_) bytes += step->Bytes();
    return bytes;
}

void KeyDocument::Touch() {
    if (touched_) return;
    touched_ = true;
    Notify([](KeyDocumentObserver& o) { o.HistoryChanged(); });
}

void KeyDocument::MarkSaved() {
    // The saved point may lie below steps that can still be redone; redoing one makes the key
    // modified again.
    saved_ = done_;
    touched_ = false;
    Notify([](KeyDocumentObserver& o) { o.HistoryChanged(); });
}

void KeyDocument::SetTitleText(const std::string& text) {
    if (text == title_) return;
    Do(std::make_unique<TitleTextCommand>(title_, text));
}

void KeyDocument::SetItemText(KeySide side, int index, const std::string& text) {
    if (index < 0 || index >= Count(side) || Item(side, index).text == text) return;
    Do(std::make_unique<ItemTextCommand>(side, index, Item(side, index).text, text));
}

void KeyDocument::InsertItem(KeySide side, int at) {
    if (at < 0 || at > Count(side)) return;
    Do(std::make_unique<InsertItemsCommand>(side, at, std::vector<KeyItem>{KeyItem{}}));
}

void KeyDocument::DeleteItem(KeySide side, int index) {
    if (index < 0 || index >= Count(side)) return;
    Do(std::make_unique<RemoveItemsCommand>(side, index, 1));
}

void KeyDocument::MoveItem(KeySide side, int from, int to) {
    const int count = Count(side);
    // `to` is the place after the move, so unlike the position of an insert it cannot be the
    // count.
    if (from == to || from < 0 || to < 0 || from >= count || to >= count) return;
    Do(std::make_unique<MoveItemCommand>(side, from, to));
}

void KeyDocument::SetCell(int state, int taxon, const std::string& text) {
    if (state < 0 || state >= StateCount() || taxon < 0 || taxon >= TaxonCount()) return;
    if (cells_.Cell(state + 1, taxon) == text) return;
    // A scratch matrix with one cell in use lets DataGridCells itself turn the text into its
    // stored form; the block is then moved to its real place. State 4 of taxon 2 becomes column 5,
    // row 2.
    DataGridCells scratch;
    scratch.Fill(2, 1, '?');
    scratch.SetCell(1, 0, text);
    DataGridCells::Block block = scratch.GetBlock(1, 0, 1, 1);
    block.col = state + 1;
    block.row = taxon;
    Do(std::make_unique<CellsCommand>("Change Cell", std::move(block)));
}

void KeyDocument::SetCells(const CellRect& rect, const std::vector<char>& codes,
                           const std::string& name) {
    // The codes must fill the rectangle exactly, so 3 states by 2 taxa take 6; codes[4] is then
    // the second state of the second taxon.
    if (rect.state < 0 || rect.taxon < 0 || rect.states <= 0 || rect.taxa <= 0 ||
        rect.state + rect.states > StateCount() || rect.taxon + rect.taxa > TaxonCount() ||
        codes.size() != static_cast<std::size_t>(rect.states) * rect.taxa) {
        return;
    }
    DataGridCells::Block block;
    block.col = rect.state + 1;
    block.row = rect.taxon;
    block.cols = rect.states;
    block.rows = rect.taxa;
    block.codes = codes;
    for (std::size_t i = 0; i < block.codes.size(); ++i) {
        // A NUL byte is stored as a cell marked for the side table.
        if (block.codes[i] == '\0') block.others.emplace_back(i, std::string(1, '\0'));
    }
    Do(std::make_unique<CellsCommand>(name, std::move(block)));
}

void KeyDocument::ApplyTitleText(const std::string& text) {
    title_ = text;
    Notify([](KeyDocumentObserver& o) { o.TitleChanged(); });
}

void KeyDocument::ApplyItemText(KeySide side, int index, const std::string& text) {
    if (index < 0 || index >= Count(side)) return;
    MutableItems(side)[static_cast<std::size_t>(index)].text = text;
    Notify([side, index](KeyDocumentObserver& o) { o.ItemTextChanged(side, index); });
}

void KeyDocument::ApplyInsertItems(KeySide side, int at, const std::vector<KeyItem>& items,
                                   const DataGridCells::Block* cells, const NumericBlock* numeric) {
    std::vector<KeyItem>& list = MutableItems(side);
    if (items.empty() || at < 0 || at > static_cast<int>(list.size())) return;
    const int count = static_cast<int>(items.size());
    list.insert(list.begin() + at, items.begin(), items.end());
    if (side == KeySide::Taxa) {
        cells_.InsertRows(at, count, '?');
        InsertNumericTaxa(at, count, numeric);
    } else {
        cells_.InsertCols(at + 1, count, '?');
    }
    if (cells && cells->cols > 0 && cells->rows > 0) cells_.PutBlock(*cells);
    Notify([side, at, count](KeyDocumentObserver& o) { o.ItemsInserted(side, at, count); });
}

std::vector<KeyItem> KeyDocument::ApplyRemoveItems(KeySide side, int at, int count,
                                                   DataGridCells::Block* cells,
                                                   NumericBlock* numeric) {
    std::vector<KeyItem>& list = MutableItems(side);
    if (count <= 0 || at < 0 || at + count > static_cast<int>(list.size())) return {};
    std::vector<KeyItem> removed(list.begin() + at, list.begin() + at + count);
    list.erase(list.begin() + at, list.begin() + at + count);
    if (side == KeySide::Taxa) {
        if (cells) *cells = cells_.GetBlock(1, at, cells_.ColCount() - 1, count);
        cells_.RemoveRows(at, count);
        RemoveNumericTaxa(at, count, numeric);
    } else {
        if (cells) *cells = cells_.GetBlock(at + 1, 0, count, cells_.RowCount());
        cells_.RemoveCols(at + 1, count);
    }
    Notify([side, at, count](KeyDocumentObserver& o) { o.ItemsRemoved(side, at, count); });
    return removed;
}

void KeyDocument::ApplyMoveItem(KeySide side, int from, int to) {
    std::vector<KeyItem>& list = MutableItems(side);
    const int count = static_cast<int>(list.size());
    if (from == to || from < 0 || to < 0 || from >= count || to >= count) return;
    KeyItem item = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(item));
    if (side == KeySide::Taxa) {
        cells_.MoveRow(from, to);
        MoveNumericTaxon(from, to);
    } else {
        cells_.MoveCol(from + 1, to + 1);
    }
    Notify([side, from, to](KeyDocumentObserver& o) { o.ItemMoved(side, from, to); });
}

void KeyDocument::ApplyCells(const DataGridCells::Block& block) {
    cells_.PutBlock(block);
    // The block counts matrix columns and observers count states, hence the 1 less.
    const CellRect rect{block.col - 1, block.row, block.cols, block.rows};
    Notify([&rect](KeyDocumentObserver& o) { o.CellsChanged(rect); });
}

DataGridCells::Block KeyDocument::BlockOf(const CellRect& rect) const {
    return cells_.GetBlock(rect.state + 1, rect.taxon, rect.states, rect.taxa);
}

}  // namespace kivoedit
