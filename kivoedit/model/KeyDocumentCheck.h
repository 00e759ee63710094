#pragma once

#include <string>
#include <vector>

#include "kivoedit/model/KeyCheck.h"
#include "kivoedit/model/KeyDocument.h"

namespace kivoedit {

// The key check over the document as it stands, unsaved edits included: its texts and cells,
// the companion files in `folder` (the key's folder with its final "/"; "" for the current
// directory), and its index as a save would write it (an index file the editor keeps as it is,
// as it stands on disk), named baseName + ".ind".
std::vector<KeyProblem> CheckKeyDocument(const KeyDocument& document, const std::string& folder,
                                         const std::string& baseName);

}  // namespace kivoedit
