#include "kivoedit/model/NumericCommands.h"

#include <utility>

namespace kivoedit {

namespace {

std::size_t CharacterBytes(const keyformat::NumericCharacter& character) {
    return sizeof(character) + character.name.capacity() + character.unit.capacity();
}

}  // namespace

std::size_t NumericBlock::Bytes() const {
    std::size_t bytes = sizeof(*this) + values.capacity() * sizeof(keyformat::NumericValue);
    for (const keyformat::NumericValue& value : values) {
        // Texts short enough for the string's own buffer take nothing more.
        if (value.Text().size() >= sizeof(std::string)) bytes += value.Text().capacity();
    }
    return bytes;
}

InsertNumericCommand::InsertNumericCommand(int at,
                                           std::vector<keyformat::NumericCharacter> characters)
    : at_(at), characters_(std::move(characters)) {}

void InsertNumericCommand::Redo(KeyDocument& document) {
    document.ApplyInsertNumeric(at_, characters_, nullptr);
}

void InsertNumericCommand::Undo(KeyDocument& document) {
    // The values of the new characters are unknown again when this step is redone.
    document.ApplyRemoveNumeric(at_, static_cast<int>(characters_.size()), nullptr);
}

std::size_t InsertNumericCommand::Bytes() const {
    std::size_t bytes = sizeof(*this);
    for (const auto& character : characters_) bytes += CharacterBytes(character);
    return bytes;
}

RemoveNumericCommand::RemoveNumericCommand(int at, int count) : at_(at), count_(count) {}

void RemoveNumericCommand::Redo(KeyDocument& document) {
    removed_ = document.ApplyRemoveNumeric(at_, count_, &values_);
}

void RemoveNumericCommand::Undo(KeyDocument& document) {
    document.ApplyInsertNumeric(at_, removed_, &values_);
    removed_.clear();
    values_ = NumericBlock();
}

std::size_t RemoveNumericCommand::Bytes() const {
    std::size_t bytes = sizeof(*this) + values_.Bytes();
    for (const auto& character : removed_) bytes += CharacterBytes(character);
    return bytes;
}

NumericCharacterCommand::NumericCharacterCommand(Part part, int index,
                                                 keyformat::NumericCharacter before,
                                                 keyformat::NumericCharacter after)
    : part_(part), index_(index), before_(std::move(before)), after_(std::move(after)) {}

std::string NumericCharacterCommand::Name() const {
    switch (part_) {
        case Part::Name:
            return "Rename Numeric Character";
        case Part::Unit:
            return "Change Unit";
        case Part::Kind:
            return "Change Kind";
    }
    return {};
}

bool NumericCharacterCommand::Absorb(const KeyCommand& next) {
    auto* change = dynamic_cast<const NumericCharacterCommand*>(&next);
    if (!change || change->part_ != part_ || change->index_ != index_ || part_ == Part::Kind)
        return false;
    after_ = change->after_;
    return true;
}

std::size_t NumericCharacterCommand::Bytes() const {
    return sizeof(*this) + CharacterBytes(before_) + CharacterBytes(after_) -
           2 * sizeof(keyformat::NumericCharacter);
}

NumericValuesCommand::NumericValuesCommand(std::string name, NumericBlock values)
    : name_(std::move(name)), values_(std::move(values)) {}

void NumericValuesCommand::Exchange(KeyDocument& document) {
    NumericBlock replaced = document.NumericBlockOf(values_.rect);
    document.ApplyNumericValues(values_);
    values_ = std::move(replaced);
}

std::size_t NumericValuesCommand::Bytes() const {
    return sizeof(*this) + name_.capacity() + values_.Bytes();
}

}  // namespace kivoedit
