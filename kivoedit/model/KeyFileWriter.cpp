#include "kivoedit/model/KeyFileWriter.h"

#include "keyformat/KeyFiles.h"
#include "keyformat/KeyWriter.h"
#include "keyformat/NumericFile.h"
#include "kivoedit/model/FileReplacement.h"
#include "platform/Files.h"

namespace kivoedit {

KeySaveNames SaveNames(const std::string& folder, const std::string& baseName) {
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    auto name = [&](keyformat::KeyFileKind kind) {
        return base + keyformat::KeyFileName(baseName, kind, keyformat::ExtensionCase::Lower);
    };
    return {name(keyformat::KeyFileKind::Title), name(keyformat::KeyFileKind::Taxon),
            name(keyformat::KeyFileKind::State), name(keyformat::KeyFileKind::Data),
            name(keyformat::KeyFileKind::Index), name(keyformat::KeyFileKind::Numeric)};
}

KeyFileBytes BuildKeyFiles(const keyformat::KeyContent& key) {
    const int taxa = static_cast<int>(key.taxa.size());
    const int states = static_cast<int>(key.states.size());
    KeyFileBytes bytes;
    bytes.title = keyformat::BuildTitleFile(key.titleLines);
    bytes.taxon = keyformat::BuildTaxonFile(key.taxa);
    bytes.state = keyformat::BuildStateFile(key.states);
    // Without a cell accessor every cell is empty, and empty cells are written as spaces.
    const auto emptyCells = [](int, int) { return ' '; };
    bytes.data = key.cell ? keyformat::BuildDataFile(taxa, states, key.cell)
                          : keyformat::BuildDataFile(taxa, states, emptyCells);
    return bytes;
}

namespace {

// The files of a save with their bytes: the four files, the index file when the key has one
// (or its removal), and the numeric file when it has numeric characters (or its removal).
std::vector<NewFile> FilesToSave(const KeySaveNames& names, const keyformat::KeyContent& key) {
    KeyFileBytes bytes = BuildKeyFiles(key);
    std::vector<NewFile> files;
    files.push_back({names.title, std::move(bytes.title)});
    files.push_back({names.taxon, std::move(bytes.taxon)});
    files.push_back({names.state, std::move(bytes.state)});
    files.push_back({names.data, std::move(bytes.data)});
    if (key.index)
        files.push_back({names.index, *key.index});
    else if (key.removeIndex)
        files.push_back({names.index, std::string(), true});
    if (key.numeric && !key.numeric->empty()) {
        files.push_back({names.numeric, keyformat::BuildNumericFile(
                                            *key.numeric, static_cast<int>(key.taxa.size()))});
    } else if (!key.keepNumericFile) {
        files.push_back({names.numeric, std::string(), true});
    }
    return files;
}

}  // namespace

KeyFileStamp WriteKeyFiles(const std::string& folder, const std::string& baseName,
                           const keyformat::KeyContent& key, SaveFileSystem& fileSystem,
                           const SaveGuard& guard) {
    const KeySaveNames names = SaveNames(folder, baseName);
    // Built first, so that the lock is held only while files are replaced.
    const std::vector<NewFile> files = FilesToSave(names, key);
    KeySaveLock lock(folder, baseName, platform::PathForWriting(names.title),
                     guard.lockWaitMilliseconds);
    if (guard.unchangedSince && StampKeyFiles(names) != *guard.unchangedSince) {
        throw KeyChangedOnDisk(baseName);
    }
    ReplaceFilesTogether(files, fileSystem);
    return StampKeyFiles(names);
}

}  // namespace kivoedit
