#pragma once

#include <optional>
#include <string>
#include <vector>

#include "keyformat/KeyWriter.h"
#include "kivoedit/model/KeyFileStamp.h"
#include "kivoedit/model/KeySaveLock.h"
#include "kivoedit/model/SaveFileSystem.h"

namespace kivoedit {

// What the editor's save writes is a keyformat::KeyContent: the document as it stands, in tree
// order (see SaveDataOf).

// The files a save writes: folder + baseName + ".des", ".tax", ".chr", ".dat", ".ind" and ".num".
// The folder may end with "/" or not; an empty folder is the current directory.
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

// What a save must find before it writes.
struct SaveGuard {
    // When set, the key's files on disk must still be as this stamp says (none changed since
    // the key was opened or last saved); otherwise nothing is written and KeyChangedOnDisk is
    // raised.
    std::optional<KeyFileStamp> unchangedSince;
    // How long to wait for another save of the same key (see KeySaveLock).
    int lockWaitMilliseconds = KeySaveLock::kDefaultWaitMilliseconds;
};

// Saves the key as the four files of SaveNames(folder, baseName), the index file when
// `key.index` holds one and the numeric file when `key.numeric` holds numeric characters (a
// numeric file of that name is removed when it holds none, unless `key.keepNumericFile`), replacing
// the old ones all together or not at all (see ReplaceFilesTogether): after a failure the key on
// disk is exactly as it was before, and keyformat::FileError names the file that failed. Every
// other file of the folder is left alone, the index file too when `key.index` is empty. Saves of
// one key, in this program or another, run one at a time under the key's KeySaveLock, held from the
// check of `guard` to the last file replaced. Returns the stamp of the key's files as written.
KeyFileStamp WriteKeyFiles(const std::string& folder, const std::string& baseName,
                           const keyformat::KeyContent& key,
                           SaveFileSystem& fileSystem = SaveFileSystem::Real(),
                           const SaveGuard& guard = {});

}  // namespace kivoedit
