#include "kivoedit/model/IndexCommands.h"

#include <numeric>
#include <utility>

#include "kivoedit/model/KeyDocument.h"

namespace kivoedit {

IndexCommand::IndexCommand(std::string name, std::optional<CharacterIndex> before,
                           CharacterIndex after)
    : name_(std::move(name)), before_(std::move(before)), after_(std::move(after)) {}

void IndexCommand::Redo(KeyDocument& document) {
    document.ApplyIndex(after_);
}

void IndexCommand::Undo(KeyDocument& document) {
    document.ApplyIndex(before_);
}

std::size_t IndexCommand::Bytes() const {
    std::size_t bytes = sizeof(*this) + name_.capacity();
    for (const CharacterIndex* index : {before_ ? &*before_ : nullptr, &after_}) {
        if (!index) continue;
        for (const IndexGroupOfButtons& group : index->groups) {
            bytes += sizeof(group) + group.caption.capacity();
            for (const IndexButton& button : group.buttons) {
                bytes += sizeof(button) + button.text.capacity() + button.picture.capacity() +
                         button.ranges.capacity() * sizeof(IndexRange);
            }
        }
    }
    return bytes;
}

namespace {

// Applies one command on the states to the map from the first states to the current ones.
bool Follow(const KeyCommand& command, std::vector<int>& oldToNew, int& count) {
    auto moveAll = [&](auto&& where) {
        for (int& to : oldToNew) {
            if (to >= 0) to = where(to);
        }
    };
    if (auto* insert = dynamic_cast<const InsertItemsCommand*>(&command)) {
        if (insert->side() != KeySide::States) return false;
        const int at = insert->at(), n = insert->count();
        moveAll([&](int s) { return s < at ? s : s + n; });
        count += n;
        return true;
    }
    if (auto* remove = dynamic_cast<const RemoveItemsCommand*>(&command)) {
        if (remove->side() != KeySide::States) return false;
        const int at = remove->at(), n = remove->count();
        moveAll([&](int s) { return s < at ? s : s < at + n ? -1 : s - n; });
        count -= n;
        return true;
    }
    if (auto* move = dynamic_cast<const MoveItemCommand*>(&command)) {
        if (move->side() != KeySide::States) return false;
        const int from = move->from(), to = move->to();
        moveAll([&](int s) {
            if (s == from) return to;
            if (from < to && s > from && s <= to) return s - 1;
            if (to < from && s >= to && s < from) return s + 1;
            return s;
        });
        return true;
    }
    if (auto* group = dynamic_cast<const CommandGroup*>(&command)) {
        bool moved = false;
        for (const auto& part : group->commands()) moved = Follow(*part, oldToNew, count) || moved;
        return moved;
    }
    return false;
}

}  // namespace

std::optional<std::vector<int>> StateMoveOf(const KeyCommand& command, int count) {
    std::vector<int> oldToNew(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(oldToNew.begin(), oldToNew.end(), 0);
    if (!Follow(command, oldToNew, count)) return std::nullopt;
    return oldToNew;
}

std::unique_ptr<KeyCommand> FollowStatesInIndex(KeyDocument& document, const KeyCommand& done) {
    if (!document.IndexFile().HasIndex()) return nullptr;
    const CharacterIndex& before = document.IndexFile().index();
    auto oldToNew = StateMoveOf(done, before.StateCount());
    if (!oldToNew) return nullptr;
    CharacterIndex after = before;
    after.Remap(*oldToNew, document.StateCount());
    auto command = std::make_unique<IndexCommand>(done.Name(), before, std::move(after));
    command->Redo(document);
    return command;
}

void ChangeIndex(KeyDocument& document, const std::string& name, CharacterIndex after) {
    after.SetStateCount(document.StateCount());
    std::optional<CharacterIndex> before;
    if (document.IndexFile().HasIndex()) {
        before = document.IndexFile().index();
        if (*before == after) return;
    }
    document.Do(std::make_unique<IndexCommand>(name, std::move(before), std::move(after)));
}

}  // namespace kivoedit
