#pragma once

#include <iosfwd>
#include <string>

#include "kivoedit/model/KeySession.h"

namespace kivokey {

// Opens the key at `path` in `session` as KivoEdit opens it, read whole; false (with the
// editor's message on `err`) when the editor refuses it. keyformat::FileError when a file is
// shorter than its counts need. `opened`, when given, is set to how the open ended.
bool OpenEditorSession(kivoedit::KeySession& session, const std::string& path, std::ostream& err,
                       kivoedit::OpenOutcome* opened = nullptr);

}  // namespace kivokey
