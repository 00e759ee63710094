#pragma once

#include <string>
#include <vector>

#include "keyformat/KeyWriter.h"
#include "kivoedit/model/FileReplacement.h"

namespace kivoedit {

// The files of a key that a save writes: their names, the bytes it puts into them, and their
// stamp on disk. The key session's save is made of these, its lock and ReplaceFilesTogether.

// folder + baseName + ".des", ".tax", ".chr", ".dat", ".ind" and ".num". The folder may end
// with "/" or not; an empty folder is the current directory.
struct KeySaveNames {
    std::string title;
    std::string taxon;
    std::string state;
    std::string data;
    std::string index;
    std::string numeric;
};
KeySaveNames SaveNames(const std::string& folder, const std::string& baseName);

// The bytes of the four files, in the order title, taxon (long-name layout with its end
// marker), state, data. No limit on the counts applies.
struct KeyFileBytes {
    std::string title;
    std::string taxon;
    std::string state;
    std::string data;
};
KeyFileBytes BuildKeyFiles(const keyformat::KeyContent& key);

// The file set of a save of `key` as `names`, for ReplaceFilesTogether: the four files, the
// index file when `key.index` holds one (its removal with `key.removeIndex`), and the numeric
// file when `key.numeric` holds numeric characters (its removal when it holds none, unless
// `key.keepNumericFile`). Every other file of the folder is left alone, the index file too when
// `key.index` is empty.
std::vector<NewFile> KeyFilesToSave(const KeySaveNames& names, const keyformat::KeyContent& key);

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

// The stamp of the key's files by their names, each found in whatever letter case it has.
KeyFileStamp StampKeyFiles(const KeySaveNames& names);

}  // namespace kivoedit
