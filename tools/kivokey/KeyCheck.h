#pragma once

#include <string>
#include <vector>

#include "kivoedit/model/KeyCheck.h"

// `kivokey check`: what in a key's files does not fit together (sizes, code bytes), then the
// author's checks of the key's contents.
namespace kivokey {

using Problem = kivoedit::KeyProblem;

// Reads the key open in the program's store, its files found in the store's folder.
std::vector<Problem> CheckOpenKey();

// Why KivoEdit and the exports refuse the open key's title file, or "" when they read it.
std::string TitleFileRefusal();

}  // namespace kivokey
