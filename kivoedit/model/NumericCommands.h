#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "keyformat/NumericValue.h"
#include "kivoedit/model/KeyCommands.h"

namespace kivoedit {

// New numeric characters at `at`, every value unknown.
class InsertNumericCommand : public KeyCommand {
public:
    InsertNumericCommand(int at, std::vector<keyformat::NumericCharacter> characters);
    std::string Name() const override { return "New Numeric Character"; }
    void Redo(KeyDocument& document) override;
    void Undo(KeyDocument& document) override;
    std::size_t Bytes() const override;

private:
    int at_;
    std::vector<keyformat::NumericCharacter> characters_;
};

// Removes `count` numeric characters at `at`; keeps them and their values for the undo.
class RemoveNumericCommand : public KeyCommand {
public:
    RemoveNumericCommand(int at, int count);
    std::string Name() const override { return "Delete Numeric Character"; }
    void Redo(KeyDocument& document) override;
    void Undo(KeyDocument& document) override;
    std::size_t Bytes() const override;

private:
    int at_;
    int count_;
    std::vector<keyformat::NumericCharacter> removed_;
    NumericBlock values_;
};

class MoveNumericCommand : public KeyCommand {
public:
    MoveNumericCommand(int from, int to) : from_(from), to_(to) {}
    std::string Name() const override { return "Move Numeric Character"; }
    void Redo(KeyDocument& document) override { document.ApplyMoveNumeric(from_, to_); }
    void Undo(KeyDocument& document) override { document.ApplyMoveNumeric(to_, from_); }
    std::size_t Bytes() const override { return sizeof(*this); }

private:
    int from_;
    int to_;
};

// A numeric character's name, unit or kind; consecutive changes of the same part of the same
// character are one step.
class NumericCharacterCommand : public KeyCommand {
public:
    enum class Part { Name, Unit, Kind };
    NumericCharacterCommand(Part part, int index, keyformat::NumericCharacter before,
                            keyformat::NumericCharacter after);
    std::string Name() const override;
    void Redo(KeyDocument& document) override { document.ApplyNumericCharacter(index_, after_); }
    void Undo(KeyDocument& document) override { document.ApplyNumericCharacter(index_, before_); }
    bool Absorb(const KeyCommand& next) override;
    std::size_t Bytes() const override;

private:
    Part part_;
    int index_;
    keyformat::NumericCharacter before_;
    keyformat::NumericCharacter after_;
};

// A rectangle of numeric values. Like CellsCommand it holds one block, the new values until it
// is done and then the values it replaced, and each Redo and Undo exchanges it with the key's.
class NumericValuesCommand : public KeyCommand {
public:
    NumericValuesCommand(std::string name, NumericBlock values);
    std::string Name() const override { return name_; }
    void Redo(KeyDocument& document) override { Exchange(document); }
    void Undo(KeyDocument& document) override { Exchange(document); }
    std::size_t Bytes() const override;

private:
    void Exchange(KeyDocument& document);

    std::string name_;
    NumericBlock values_;
};

}  // namespace kivoedit
