#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace kivoedit {

// What a key's files on disk were at one moment: for each of the title, taxon, state, data,
// index and numeric files, whether it existed and its identity, size and change times. A save
// that replaces a file gives it a new identity, so any save by another program shows.
struct KeyFileStamp {
    struct File {
        bool exists = false;
        unsigned long long device = 0, inode = 0;
        long long size = 0, modifiedNs = 0, changedNs = 0;
        bool operator==(const File& other) const;
    };
    std::vector<File> files;

    bool operator==(const KeyFileStamp& other) const { return files == other.files; }
    bool operator!=(const KeyFileStamp& other) const { return !(*this == other); }
};

struct KeySaveNames;

// The stamp of the key `baseName` in `folder`, each file found in whatever letter case it has.
KeyFileStamp StampKeyFiles(const std::string& folder, const std::string& baseName);
// The same for the key's files by their names.
KeyFileStamp StampKeyFiles(const KeySaveNames& names);

// Raised by a save that finds the key's files changed since the stamp it was given.
class KeyChangedOnDisk : public std::runtime_error {
public:
    explicit KeyChangedOnDisk(const std::string& keyName);
};

}  // namespace kivoedit
