#pragma once

#include <iosfwd>
#include <string>

#include "kivoedit/model/KeySession.h"

namespace kivokey {

// Opens the key at `path` in `session` as KivoEdit opens it, read whole; false (with the
// editor's message on `err`) when the editor refuses it. keyformat::FileError when a file is
// shorter than its counts need. `keyName`, when given, is set to the reader's name of the key.
bool OpenEditorSession(kivoedit::KeySession& session, const std::string& path, std::ostream& err,
                       std::string* keyName = nullptr);

}  // namespace kivokey
