#pragma once

#include <optional>
#include <string>

#include "kivoedit/model/CharacterIndex.h"

namespace kivoedit {

// The index of an open key, as its document keeps it between open and save.
class KeyIndexFile {
public:
    enum class Status {
        None,        // the key has no index file and no index
        Editable,    // the index was read (or made) and is edited
        Unreadable,  // the index file is kept as it is and never rewritten
    };

    // Reads the index file at `path` for a key of `stateCount` states; a missing file is a key
    // without an index. Never throws: a file that cannot be read or parsed is Unreadable.
    static KeyIndexFile Load(const std::string& path, int stateCount);
    // An index made in the editor (a key with no index until now, or one built anew).
    static KeyIndexFile Made(CharacterIndex index);

    Status status() const { return status_; }
    bool HasIndex() const { return status_ == Status::Editable; }
    CharacterIndex& index() { return *index_; }
    const CharacterIndex& index() const { return *index_; }

    // The edited index becomes `index`: an index made where there was none, or none again. An
    // index file kept as it is stays so.
    void SetIndex(const std::optional<CharacterIndex>& index);

    // Where the index file was read from, or where the key opened had none ("" for a key made
    // in the editor).
    const std::string& path() const { return path_; }

    // What to tell the author when the key opens ("" when nothing): why the index cannot be
    // edited, or what the editor will change in it.
    const std::string& OpenMessage() const { return message_; }

    // The bytes a save writes to the index file of its key: the edited index, or for Save As
    // an unreadable file's bytes as they were; nothing when the index file is to be left
    // alone (no index, or an unreadable one saved under its own name).
    std::optional<std::string> BytesToSave(bool savedUnderNewName) const;

private:
    Status status_ = Status::None;
    std::optional<CharacterIndex> index_;
    std::optional<std::string> keptBytes_;
    std::string message_;
    std::string path_;
};

}  // namespace kivoedit
