#pragma once

#include <string>

namespace kivokey {

// Opens a key in KivoWin's store by the path of any of its files, step by step as the program
// does: the folder becomes the store's, the required files are checked, the record files opened.
struct WinKeyOpening {
    bool opened = false;    // the store holds the key; the engine is reset for it
    bool tooLarge = false;  // over KivoWin's limit: counts are known, nothing is open
    std::string message;    // what the program would have shown when it did not open
    std::string folder;     // the key's folder, with its final "/"
};
// FileError when a file of the key cannot be opened or read.
WinKeyOpening OpenWinKey(const std::string& path);
void CloseWinKey();

// The path made absolute against the current directory (the store needs a folder).
std::string Absolute(const std::string& path);

}  // namespace kivokey
