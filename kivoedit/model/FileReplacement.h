#pragma once

#include <string>
#include <vector>

#include "kivoedit/model/SaveFileSystem.h"

namespace kivoedit {

// A file to be written whole: where, and its bytes; or, with `remove`, a file to be removed
// (nothing when there is none) together with the writes.
struct NewFile {
    std::string path;
    std::string bytes;
    bool remove = false;
};

// Writes the files so that they replace what is on disk all together or not at all. Each file
// goes first to a temporary name in its own folder and is flushed to the disk; only when every
// one is complete are they renamed over their targets, in the order given. An existing target
// is replaced in whatever letter case it has (OAK.TAX is replaced, no oak.tax is left beside
// it) and keeps its permissions; a target the user may not write is refused before anything is
// written. On any failure every temporary is removed and every target already renamed is put
// back (a removed file too), so the old files stay exactly as they were; then keyformat::FileError
// is raised with the name of the file that failed and the system's description. Before writing, the
// hidden side files of each target that a save killed midway left behind are removed, once the
// process that made them is gone.
void ReplaceFilesTogether(const std::vector<NewFile>& files,
                          SaveFileSystem& fileSystem = SaveFileSystem::Real());

}  // namespace kivoedit
