#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kivoedit/model/CharacterIndex.h"
#include "kivoedit/model/KeyCommands.h"

namespace kivoedit {

// A change of the character index as one step: the index before and after it, nothing before
// for an index made where the key had none (an index is small, and its copies share the lines of
// the file it was read from).
class IndexCommand : public KeyCommand {
public:
    IndexCommand(std::string name, std::optional<CharacterIndex> before, CharacterIndex after);
    std::string Name() const override { return name_; }
    void Redo(KeyDocument& document) override;
    void Undo(KeyDocument& document) override;
    std::size_t Bytes() const override;
    const std::optional<CharacterIndex>& before() const { return before_; }
    const CharacterIndex& after() const { return after_; }

private:
    std::string name_;
    std::optional<CharacterIndex> before_;
    CharacterIndex after_;
};

// Where each state of the list stood before `command` went to: oldToNew[s] is the new position
// of old state s, or -1 when it was removed; `count` is the number of states before. Nothing
// when the command does not insert, remove or move states.
std::optional<std::vector<int>> StateMoveOf(const KeyCommand& command, int count);

// The follower that keeps the index in step with the states: after a command that inserted,
// removed or moved states, the index's ranges follow them in the same undo step (the index as
// it was comes back with the undo, a deleted state's place in its buttons with it).
std::unique_ptr<KeyCommand> FollowStatesInIndex(KeyDocument& document, const KeyCommand& done);

// Makes `after` the document's index as one undo step named `name`; nothing when it equals the
// index the document has.
void ChangeIndex(KeyDocument& document, const std::string& name, CharacterIndex after);

}  // namespace kivoedit
