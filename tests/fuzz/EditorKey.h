#pragma once

#include <string>
#include <vector>

#include "kivoedit/model/KeySession.h"

// The editor's key session over a fuzzed key: the parts title, taxon, state, data, index are
// written as K.DES ... K.IND (a part that is not there is a missing file), the key is opened
// through the path of its title file, as the editor opens it, and every text and cell of the
// document is checked against the bytes.
namespace editorkey {

// True when the key opened; the session is left open for more, and `outcome` (when given)
// holds how the open ended.
bool OpenAndRead(const std::vector<std::string>& parts, kivoedit::KeySession& session,
                 kivoedit::OpenOutcome* outcome = nullptr);

}  // namespace editorkey
