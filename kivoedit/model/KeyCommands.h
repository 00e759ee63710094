#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "kivoedit/model/KeyDocument.h"

namespace kivoedit {

// One step of the undo history. Redo makes the change (also the first time), Undo takes it
// back; a command stores what it changes and nothing of the rest of the key.
class KeyCommand {
public:
    virtual ~KeyCommand() = default;
    // The step's name as the Edit menu shows it after "Undo " ("Delete Taxon").
    virtual std::string Name() const = 0;
    virtual void Redo(KeyDocument& document) = 0;
    virtual void Undo(KeyDocument& document) = 0;
    // Takes `next`, done just after this one, into this step; true when taken (then `next` is
    // dropped). Consecutive edits of one text become one step.
    virtual bool Absorb(const KeyCommand& /*next*/) { return false; }
    // The bytes this step holds.
    virtual std::size_t Bytes() const = 0;
};

// The name of a list's items in step names: "Taxon", "Character State".
std::string ItemWord(KeySide side);

class TitleTextCommand : public KeyCommand {
public:
    TitleTextCommand(std::string before, std::string after);
    std::string Name() const override { return "Edit Title"; }
    void Redo(KeyDocument& document) override;
    void Undo(KeyDocument& document) override;
    bool Absorb(const KeyCommand& next) override;
    std::size_t Bytes() const override;

private:
    std::string before_;
    std::string after_;
};

class ItemTextCommand : public KeyCommand {
public:
    ItemTextCommand(KeySide side, int index, std::string before, std::string after);
    std::string Name() const override { return "Rename " + ItemWord(side_); }
    void Redo(KeyDocument& document) override;
    void Undo(KeyDocument& document) override;
    bool Absorb(const KeyCommand& next) override;
    std::size_t Bytes() const override;
    KeySide side() const { return side_; }
    int index() const { return index_; }

private:
    KeySide side_;
    int index_;
    std::string before_;
    std::string after_;
};

// New items at `at`, with cells of "?" (or the given cells).
class InsertItemsCommand : public KeyCommand {
public:
    InsertItemsCommand(KeySide side, int at, std::vector<KeyItem> items, std::string name = {});
    std::string Name() const override;
    void Redo(KeyDocument& document) override;
    void Undo(KeyDocument& document) override;
    std::size_t Bytes() const override;
    KeySide side() const { return side_; }
    int at() const { return at_; }
    int count() const { return static_cast<int>(items_.size()); }

private:
    KeySide side_;
    int at_;
    std::vector<KeyItem> items_;
    std::string name_;
};

// Removes `count` items at `at`; keeps them and their cells (and a taxon's numeric values)
// for the undo.
class RemoveItemsCommand : public KeyCommand {
public:
    RemoveItemsCommand(KeySide side, int at, int count);
    std::string Name() const override { return "Delete " + ItemWord(side_); }
    void Redo(KeyDocument& document) override;
    void Undo(KeyDocument& document) override;
    std::size_t Bytes() const override;
    KeySide side() const { return side_; }
    int at() const { return at_; }
    int count() const { return count_; }

private:
    KeySide side_;
    int at_;
    int count_;
    std::vector<KeyItem> removed_;
    DataGridCells::Block cells_;
    NumericBlock numeric_;
};

// One item taken out at `from` and put back so that it stands at `to`.
class MoveItemCommand : public KeyCommand {
public:
    MoveItemCommand(KeySide side, int from, int to);
    std::string Name() const override { return "Move " + ItemWord(side_); }
    void Redo(KeyDocument& document) override;
    void Undo(KeyDocument& document) override;
    std::size_t Bytes() const override { return sizeof(*this); }
    KeySide side() const { return side_; }
    int from() const { return from_; }
    int to() const { return to_; }

private:
    KeySide side_;
    int from_;
    int to_;
};

// A rectangle of cells. The command holds one block: the new cells until it is done, then the
// cells it replaced; each Redo and Undo exchanges the block with the matrix.
class CellsCommand : public KeyCommand {
public:
    CellsCommand(std::string name, DataGridCells::Block cells);
    std::string Name() const override { return name_; }
    void Redo(KeyDocument& document) override { Exchange(document); }
    void Undo(KeyDocument& document) override { Exchange(document); }
    std::size_t Bytes() const override;
    CellRect rect() const;

private:
    void Exchange(KeyDocument& document);

    std::string name_;
    DataGridCells::Block cells_;
};

// Several commands as one step, done in order and undone in reverse, under the name of the
// group (or of its first command).
class CommandGroup : public KeyCommand {
public:
    explicit CommandGroup(std::string name = {});
    void Add(std::unique_ptr<KeyCommand> command);
    std::string Name() const override;
    void Redo(KeyDocument& document) override;
    void Undo(KeyDocument& document) override;
    std::size_t Bytes() const override;
    const std::vector<std::unique_ptr<KeyCommand>>& commands() const { return commands_; }

private:
    std::string name_;
    std::vector<std::unique_ptr<KeyCommand>> commands_;
};

}  // namespace kivoedit
