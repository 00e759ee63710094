#include "kivoedit/model/KeyCommands.h"

#include <utility>

namespace kivoedit {

std::string ItemWord(KeySide side) {
    return side == KeySide::Taxa ? "Taxon" : "Character State";
}

TitleTextCommand::TitleTextCommand(std::string before, std::string after)
    : before_(std::move(before)), after_(std::move(after)) {}

void TitleTextCommand::Redo(KeyDocument& document) {
    document.ApplyTitleText(after_);
}

void TitleTextCommand::Undo(KeyDocument& document) {
    document.ApplyTitleText(before_);
}

bool TitleTextCommand::Absorb(const KeyCommand& next) {
    auto* title = dynamic_cast<const TitleTextCommand*>(&next);
    if (!title) return false;
    // Only after_ is taken over and before_ stays: A to B followed by B to C becomes A to C, and
    // one undo gives A.
    after_ = title->after_;
    return true;
}

std::size_t TitleTextCommand::Bytes() const {
    return sizeof(*this) + before_.capacity() + after_.capacity();
}

ItemTextCommand::ItemTextCommand(KeySide side, int index, std::string before, std::string after)
    : side_(side), index_(index), before_(std::move(before)), after_(std::move(after)) {}

void ItemTextCommand::Redo(KeyDocument& document) {
    document.ApplyItemText(side_, index_, after_);
}

void ItemTextCommand::Undo(KeyDocument& document) {
    document.ApplyItemText(side_, index_, before_);
}

bool ItemTextCommand::Absorb(const KeyCommand& next) {
    auto* rename = dynamic_cast<const ItemTextCommand*>(&next);
    // An edit of another item must stay a step of its own, as this step keeps a single side and
    // index.
    if (!rename || rename->side_ != side_ || rename->index_ != index_) return false;
    after_ = rename->after_;
    return true;
}

std::size_t ItemTextCommand::Bytes() const {
    return sizeof(*this) + before_.capacity() + after_.capacity();
}

InsertItemsCommand::InsertItemsCommand(KeySide side, int at, std::vector<KeyItem> items,
                                       std::string name)
    : side_(side), at_(at), items_(std::move(items)), name_(std::move(name)) {}

std::string InsertItemsCommand::Name() const {
    return name_.empty() ? "New " + ItemWord(side_) : name_;
}

void InsertItemsCommand::Redo(KeyDocument& document) {
    document.ApplyInsertItems(side_, at_, items_, nullptr);
}

void InsertItemsCommand::Undo(KeyDocument& document) {
    // The cells of the new items are unknown again by the time this step is undone.
    document.ApplyRemoveItems(side_, at_, count(), nullptr);
}

std::size_t InsertItemsCommand::Bytes() const {
    std::size_t bytes = sizeof(*this) + name_.capacity();
    for (const KeyItem& item : items_) bytes += sizeof(item) + item.text.capacity();
    return bytes;
}

RemoveItemsCommand::RemoveItemsCommand(KeySide side, int at, int count)
    : side_(side), at_(at), count_(count) {}

void RemoveItemsCommand::Redo(KeyDocument& document) {
    removed_ = document.ApplyRemoveItems(side_, at_, count_, &cells_, &numeric_);
}

void RemoveItemsCommand::Undo(KeyDocument& document) {
    document.ApplyInsertItems(side_, at_, removed_, &cells_, &numeric_);
    removed_.clear();
    cells_ = DataGridCells::Block();
    numeric_ = NumericBlock();
}

std::size_t RemoveItemsCommand::Bytes() const {
    std::size_t bytes = sizeof(*this) + cells_.Bytes() + numeric_.Bytes();
    for (const KeyItem& item : removed_) bytes += sizeof(item) + item.text.capacity();
    return bytes;
}

MoveItemCommand::MoveItemCommand(KeySide side, int from, int to)
    : side_(side), from_(from), to_(to) {}

void MoveItemCommand::Redo(KeyDocument& document) {
    document.ApplyMoveItem(side_, from_, to_);
}

void MoveItemCommand::Undo(KeyDocument& document) {
    // to_ is the place after the move, so swapping the two reverses it.
    document.ApplyMoveItem(side_, to_, from_);
}

CellsCommand::CellsCommand(std::string name, DataGridCells::Block cells)
    : name_(std::move(name)), cells_(std::move(cells)) {}

void CellsCommand::Exchange(KeyDocument& document) {
    // The old cells must be read before ApplyCells overwrites them, and rect() still has to see
    // the block that is about to go in.
    DataGridCells::Block replaced = document.BlockOf(rect());
    document.ApplyCells(cells_);
    cells_ = std::move(replaced);
}

std::size_t CellsCommand::Bytes() const {
    return sizeof(*this) + name_.capacity() + cells_.Bytes();
}

CellRect CellsCommand::rect() const {
    // Grid column 0 is no state, so column 3 is state 2.
    return CellRect{cells_.col - 1, cells_.row, cells_.cols, cells_.rows};
}

CommandGroup::CommandGroup(std::string name) : name_(std::move(name)) {}

void CommandGroup::Add(std::unique_ptr<KeyCommand> command) {
    if (command) commands_.push_back(std::move(command));
}

std::string CommandGroup::Name() const {
    if (!name_.empty() || commands_.empty()) return name_;
    return commands_.front()->Name();
}

void CommandGroup::Redo(KeyDocument& document) {
    for (auto& command : commands_) command->Redo(document);
}

void CommandGroup::Undo(KeyDocument& document) {
    // Later commands may count on positions that earlier ones made, so the last is undone first.
    for (auto it = commands_.rbegin(); it != commands_.rend(); ++it) (*it)->Undo(document);
}

std::size_t CommandGroup::Bytes() const {
    std::size_t bytes = sizeof(*this) + name_.capacity();
    for (const auto& command : commands_) bytes += command->Bytes();
    return bytes;
}

}  // namespace kivoedit
