#include "kivoedit/model/KeySaveFiles.h"

#include <sys/stat.h>

#include <utility>

#include "keyformat/KeyFiles.h"
#include "keyformat/KeyWriter.h"
#include "keyformat/NumericFile.h"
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

std::vector<NewFile> KeyFilesToSave(const KeySaveNames& names, const keyformat::KeyContent& key) {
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

bool KeyFileStamp::File::operator==(const File& other) const {
    return exists == other.exists && device == other.device && inode == other.inode &&
           size == other.size && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

namespace {

KeyFileStamp::File StampFile(const std::string& path) {
    KeyFileStamp::File file;
    struct stat info {};
    if (::stat(platform::ResolveCase(path).c_str(), &info) != 0) return file;
    file.exists = true;
    file.device = info.st_dev;
    file.inode = info.st_ino;
    file.size = info.st_size;
    file.modifiedNs = info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
    file.changedNs = info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec;
    return file;
}

}  // namespace

KeyFileStamp StampKeyFiles(const KeySaveNames& names) {
    KeyFileStamp stamp;
    for (const std::string* path :
         {&names.title, &names.taxon, &names.state, &names.data, &names.index, &names.numeric}) {
        stamp.files.push_back(StampFile(*path));
    }
    return stamp;
}

}  // namespace kivoedit
