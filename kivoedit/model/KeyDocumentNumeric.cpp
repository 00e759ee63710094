// The numeric characters of the key document: their edits and primitive changes.
#include <algorithm>
#include <cctype>
#include <utility>

#include "keyformat/NumericFile.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/NumericCommands.h"

namespace kivoedit {

namespace {

using keyformat::NumericCharacter;
using keyformat::NumericKind;
using keyformat::NumericValue;

// A rectangle cut to `characters` x `taxa`.
NumericRect Clipped(NumericRect rect, int characters, int taxa) {
    rect.character = std::max(rect.character, 0);
    rect.taxon = std::max(rect.taxon, 0);
    rect.characters = std::max(0, std::min(rect.characters, characters - rect.character));
    rect.taxa = std::max(0, std::min(rect.taxa, taxa - rect.taxon));
    return rect;
}

// A refusal of the numeric file's rules as a sentence: "A name cannot hold a tab."
std::string Sentence(std::string refusal) {
    if (!refusal.empty())
        refusal[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(refusal[0])));
    return refusal + ".";
}

}  // namespace

std::string KeyDocument::InsertNumericCharacter(int at, const NumericCharacter& character) {
    if (at < 0 || at > NumericCount()) return {};
    std::string refusal = keyformat::NumericNameRefusal(character.name);
    if (refusal.empty()) refusal = keyformat::NumericUnitRefusal(character.unit);
    if (!refusal.empty()) return Sentence(refusal);
    Do(std::make_unique<InsertNumericCommand>(at, std::vector<NumericCharacter>{character}));
    return {};
}

void KeyDocument::DeleteNumericCharacter(int index) {
    if (index < 0 || index >= NumericCount()) return;
    Do(std::make_unique<RemoveNumericCommand>(index, 1));
}

void KeyDocument::MoveNumericCharacter(int from, int to) {
    const int count = NumericCount();
    if (from == to || from < 0 || to < 0 || from >= count || to >= count) return;
    Do(std::make_unique<MoveNumericCommand>(from, to));
}

std::string KeyDocument::RenameNumericCharacter(int index, const std::string& name) {
    if (index < 0 || index >= NumericCount() || NumericCharacterAt(index).name == name) return {};
    if (std::string refusal = keyformat::NumericNameRefusal(name); !refusal.empty())
        return Sentence(refusal);
    NumericCharacter after = NumericCharacterAt(index);
    after.name = name;
    Do(std::make_unique<NumericCharacterCommand>(NumericCharacterCommand::Part::Name, index,
                                                 NumericCharacterAt(index), std::move(after)));
    return {};
}

std::string KeyDocument::SetNumericUnit(int index, const std::string& unit) {
    if (index < 0 || index >= NumericCount() || NumericCharacterAt(index).unit == unit) return {};
    if (std::string refusal = keyformat::NumericUnitRefusal(unit); !refusal.empty())
        return Sentence(refusal);
    NumericCharacter after = NumericCharacterAt(index);
    after.unit = unit;
    Do(std::make_unique<NumericCharacterCommand>(NumericCharacterCommand::Part::Unit, index,
                                                 NumericCharacterAt(index), std::move(after)));
    return {};
}

std::string KeyDocument::KindRefusal(int index, NumericKind kind) const {
    if (index < 0 || index >= NumericCount() || kind != NumericKind::Integer) return {};
    const auto& values = numeric_.values[static_cast<std::size_t>(index)];
    for (std::size_t t = 0; t < values.size(); ++t) {
        if (!values[t].IsKnown() || keyformat::ParseNumericValue(values[t].Text(), kind)) continue;
        return "\"" + NumericCharacterAt(index).name +
               "\" cannot become an integer character: the value " + values[t].Text() +
               " of taxon " + std::to_string(t + 1) + " has a fraction.";
    }
    return {};
}

std::string KeyDocument::SetNumericKind(int index, NumericKind kind) {
    if (index < 0 || index >= NumericCount() || NumericCharacterAt(index).kind == kind) return {};
    std::string refusal = KindRefusal(index, kind);
    if (!refusal.empty()) return refusal;
    NumericCharacter after = NumericCharacterAt(index);
    after.kind = kind;
    Do(std::make_unique<NumericCharacterCommand>(NumericCharacterCommand::Part::Kind, index,
                                                 NumericCharacterAt(index), std::move(after)));
    return {};
}

void KeyDocument::SetNumericValues(NumericBlock block, const std::string& name) {
    const NumericRect& rect = block.rect;
    if (rect.character < 0 || rect.taxon < 0 || rect.characters <= 0 || rect.taxa <= 0 ||
        rect.character + rect.characters > NumericCount() ||
        rect.taxon + rect.taxa > TaxonCount() ||
        block.values.size() != static_cast<std::size_t>(rect.characters) * rect.taxa) {
        return;
    }
    if (NumericBlockOf(rect).values == block.values) return;
    Do(std::make_unique<NumericValuesCommand>(name, std::move(block)));
}

void KeyDocument::SetNumericValue(int character, int taxon, NumericValue value) {
    NumericBlock block;
    block.rect = NumericRect{character, taxon, 1, 1};
    block.values.push_back(std::move(value));
    SetNumericValues(std::move(block), "Change Value");
}

void KeyDocument::ApplyInsertNumeric(int at, const std::vector<NumericCharacter>& characters,
                                     const NumericBlock* values) {
    if (characters.empty() || at < 0 || at > NumericCount()) return;
    const int count = static_cast<int>(characters.size());
    auto& list = numeric_.characters;
    list.insert(list.begin() + at, characters.begin(), characters.end());
    numeric_.values.insert(numeric_.values.begin() + at, characters.size(),
                           std::vector<NumericValue>(taxa_.size()));
    if (values) {
        NumericBlock placed = *values;
        placed.rect.character = at;
        PutNumericValues(placed);
    }
    Notify([at, count](KeyDocumentObserver& o) { o.NumericCharactersInserted(at, count); });
}

std::vector<NumericCharacter> KeyDocument::ApplyRemoveNumeric(int at, int count,
                                                              NumericBlock* values) {
    if (count <= 0 || at < 0 || at + count > NumericCount()) return {};
    if (values) *values = NumericBlockOf(NumericRect{at, 0, count, TaxonCount()});
    auto& list = numeric_.characters;
    std::vector<NumericCharacter> removed(list.begin() + at, list.begin() + at + count);
    list.erase(list.begin() + at, list.begin() + at + count);
    numeric_.values.erase(numeric_.values.begin() + at, numeric_.values.begin() + at + count);
    Notify([at, count](KeyDocumentObserver& o) { o.NumericCharactersRemoved(at, count); });
    return removed;
}

void KeyDocument::ApplyMoveNumeric(int from, int to) {
    const int count = NumericCount();
    if (from == to || from < 0 || to < 0 || from >= count || to >= count) return;
    auto move = [from, to](auto& list) {
        auto item = std::move(list[static_cast<std::size_t>(from)]);
        list.erase(list.begin() + from);
        list.insert(list.begin() + to, std::move(item));
    };
    move(numeric_.characters);
    move(numeric_.values);
    Notify([from, to](KeyDocumentObserver& o) { o.NumericCharacterMoved(from, to); });
}

void KeyDocument::ApplyNumericCharacter(int index, const NumericCharacter& character) {
    if (index < 0 || index >= NumericCount()) return;
    numeric_.characters[static_cast<std::size_t>(index)] = character;
    Notify([index](KeyDocumentObserver& o) { o.NumericCharacterChanged(index); });
}

void KeyDocument::ApplyNumericValues(const NumericBlock& block) {
    const NumericRect rect = PutNumericValues(block);
    if (rect.characters <= 0 || rect.taxa <= 0) return;
    Notify([&rect](KeyDocumentObserver& o) { o.NumericValuesChanged(rect); });
}

NumericRect KeyDocument::PutNumericValues(const NumericBlock& block) {
    const NumericRect rect = Clipped(block.rect, NumericCount(), TaxonCount());
    const int width = block.rect.characters;
    for (int t = 0; t < rect.taxa; ++t) {
        for (int c = 0; c < rect.characters; ++c) {
            const std::size_t from = static_cast<std::size_t>(t) * width + c;
            if (from >= block.values.size()) continue;
            const std::size_t character = static_cast<std::size_t>(rect.character) + c;
            const std::size_t taxon = static_cast<std::size_t>(rect.taxon) + t;
            numeric_.values[character][taxon] = block.values[from];
        }
    }
    return rect;
}

NumericBlock KeyDocument::NumericBlockOf(const NumericRect& wanted) const {
    NumericBlock block;
    block.rect = Clipped(wanted, NumericCount(), TaxonCount());
    const NumericRect& rect = block.rect;
    block.values.reserve(static_cast<std::size_t>(rect.characters) * rect.taxa);
    for (int t = 0; t < rect.taxa; ++t) {
        for (int c = 0; c < rect.characters; ++c)
            block.values.push_back(NumericValueAt(rect.character + c, rect.taxon + t));
    }
    return block;
}

void KeyDocument::InsertNumericTaxa(int at, int count, const NumericBlock* numeric) {
    for (auto& values : numeric_.values)
        values.insert(values.begin() + at, static_cast<std::size_t>(count), NumericValue());
    if (numeric) PutNumericValues(*numeric);
}

void KeyDocument::RemoveNumericTaxa(int at, int count, NumericBlock* numeric) {
    // The taxa are gone from the list already: the block is taken from the values directly.
    if (numeric) {
        numeric->rect = NumericRect{0, at, NumericCount(), count};
        numeric->values.clear();
        numeric->values.reserve(static_cast<std::size_t>(count) * numeric_.values.size());
        for (int t = 0; t < count; ++t) {
            for (const auto& values : numeric_.values)
                numeric->values.push_back(values[static_cast<std::size_t>(at) + t]);
        }
    }
    for (auto& values : numeric_.values)
        values.erase(values.begin() + at, values.begin() + at + count);
}

void KeyDocument::MoveNumericTaxon(int from, int to) {
    for (auto& values : numeric_.values) {
        NumericValue value = std::move(values[static_cast<std::size_t>(from)]);
        values.erase(values.begin() + from);
        values.insert(values.begin() + to, std::move(value));
    }
}

}  // namespace kivoedit
