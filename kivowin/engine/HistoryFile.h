#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "keyformat/FileError.h"
#include "kivowin/engine/Identification.h"

// The history list file (.HIS): one line per state, a mark (space, "+" or "-") followed by the
// state's number from 1. Shared by the History window and the headless tools, which replay the
// lines through the coordination.
namespace HistoryFile {

enum class Mark { List, Present, Absent };

struct Line {
    Mark mark;
    int state;       // index from 0
    int lineNumber;  // in the file, from 1
};

struct Contents {
    std::vector<Line> lines;  // the lines to apply, in file order, up to any fault
    bool failed = false;      // a line whose number is not a valid integer stopped the reading
    std::string error;        // the description of that fault
    int errorLine = 0;
};

extern const char* const kInvalidNumber;

// Lines with another mark, an empty line or a number outside 1..stateCount are skipped.
Contents Parse(const std::string& text, int stateCount);

// Reads and parses a file (a regular file of sane size); FileError when it cannot be read.
Contents Read(const std::string& path, int stateCount);

// The file for a list of states in list order, with the mark of each state's score ("+" for
// present, "-" for absent, a space for unscored states and members of OR groups, which a plain
// mark cannot express). Lines end with CR LF. Without an identification, the program's.
std::string Format(const Util::Identification& id, const std::vector<int>& states);
std::string Format(const std::vector<int>& states);

// Loads a file as the History window's Load does: every line in file order, a listed state
// through `addIndic`, a "+" or "-" line through `score` with Present or Absent, as if the
// button had been pressed. Answers the error that ended the loading, if one did: a file that
// cannot be read, or a line whose number is not a valid integer; the lines before it stay
// applied.
std::optional<keyformat::FileError> Load(
    const std::string& path, const std::function<void(int state)>& addIndic,
    const std::function<void(int state, Util::TScoreRequest request)>& score);

// Writes the file safely: a new file beside the target, then renamed over it. FileError.
void Write(const std::string& path, const std::string& text);

}  // namespace HistoryFile
