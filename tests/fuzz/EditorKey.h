#pragma once

#include <string>
#include <vector>

#include "kivoedit/model/UEngKivoKey.h"

// The editor's engine over a fuzzed key: the parts title, taxon, state, data, index are written
// as K.DES ... K.IND (a part that is not there is a missing file), the key is opened through
// the path of its title file, and every text and cell is read and checked against the bytes.
namespace editorkey {

// True when the key opened; the engine is left open for more.
bool OpenAndRead(const std::vector<std::string>& parts, kivoedit::TEngKivoKey& engine);

}  // namespace editorkey
