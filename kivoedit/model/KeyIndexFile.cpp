#include "kivoedit/model/KeyIndexFile.h"

#include "keyformat/FileError.h"
#include "keyformat/TextFile.h"
#include "platform/Files.h"
#include "platform/Translate.h"

namespace kivoedit {

namespace {

std::string Listed(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += "\n" + problem;
    return text;
}

}  // namespace

KeyIndexFile KeyIndexFile::Load(const std::string& path, int stateCount) {
    KeyIndexFile file;
    file.path_ = platform::ResolveCase(path);
    if (!platform::FileExists(path)) return file;
    const std::string found = file.path_;
    const std::string name = platform::NameOf(found);
    std::string bytes;
    try {
        bytes = keyformat::ReadTextFile(found, keyformat::kMaxIndexFileBytes);
    } catch (const keyformat::FileError& error) {
        file.status_ = Status::Unreadable;
        file.message_ = platform::Args(
            platform::Translate("KeyIndexFile",
                                "The index file %1 could not be read (%2). It is kept as it is "
                                "and is not rewritten when the key is saved."),
            {name, error.description()});
        return file;
    }
    std::vector<std::string> problems;
    file.index_ = CharacterIndex::Read(bytes, stateCount, &problems);
    if (!file.index_) {
        file.status_ = Status::Unreadable;
        file.keptBytes_ = std::move(bytes);
        file.message_ = platform::Arg(platform::Translate(
                                          "KeyIndexFile",
                                          "The index file %1 cannot be edited here: it breaks the "
                                          "index format or its limits. It is kept as it is and is "
                                          "not rewritten when the key is saved."),
                                      name) +
                        Listed(problems);
        return file;
    }
    file.status_ = Status::Editable;
    if (!problems.empty()) {
        file.message_ = platform::Arg(platform::Translate(
                                          "KeyIndexFile",
                                          "The index file %1 names states beyond the last state of "
                                          "the key. When the key is saved, those ranges are cut to "
                                          "the key's states."),
                                      name) +
                        Listed(problems);
    }
    return file;
}

KeyIndexFile KeyIndexFile::Made(CharacterIndex index) {
    KeyIndexFile file;
    file.status_ = Status::Editable;
    file.index_ = std::move(index);
    return file;
}

void KeyIndexFile::SetIndex(const std::optional<CharacterIndex>& index) {
    if (status_ == Status::Unreadable) return;
    if (!index) {
        status_ = Status::None;
        index_.reset();
        return;
    }
    status_ = Status::Editable;
    index_ = *index;
}

std::optional<std::string> KeyIndexFile::BytesToSave(bool savedUnderNewName) const {
    switch (status_) {
        case Status::Editable:
            return index_->Bytes();
        case Status::Unreadable:
            if (savedUnderNewName && keptBytes_) return keptBytes_;
            return std::nullopt;
        case Status::None:
            break;
    }
    return std::nullopt;
}

}  // namespace kivoedit
