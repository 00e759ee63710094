#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "keyformat/FileError.h"
#include "kivowin/engine/Identification.h"
#include "kivowin/engine/MeasureAnswer.h"

// The history list file (.HIS): one line per state, a mark (space, "+" or "-") followed by the
// state's number from 1. Shared by the History window and the headless tools, which replay the
// lines through the coordination.
//
// A measured numeric character is a line of its own: the mark "=", the character's number from
// 1, and its answer as typed back ("=2 4.5", "=3 4-6"); "=2" alone lists the character without
// an answer. A reader that knows only the three state marks reads such a line as one with
// another mark (its number is a whole number) and skips it, so a file with measures still
// replays its states there; a file without measures is written exactly as before.
namespace HistoryFile {

enum class Mark { List, Present, Absent, Measure };

struct Line {
    Mark mark;
    int state;       // index from 0 (for Measure: the numeric character's)
    int lineNumber;  // in the file, from 1
    std::optional<MeasureAnswer::Answer> answer = std::nullopt;  // Measure: none lists it only
};

struct Contents {
    std::vector<Line> lines;  // the lines to apply, in file order, up to any fault
    bool failed = false;      // a line whose number is not a valid integer stopped the reading
    std::string error;        // the description of that fault
    int errorLine = 0;
};

extern const char* const kInvalidNumber;

// Lines with another mark, an empty line or a number outside 1..stateCount are skipped; a
// measure line is read when its number is within 1..numericCount (else skipped), and an answer
// that cannot be read stops the reading as a bad number does.
Contents Parse(const std::string& text, int stateCount, int numericCount = 0);

// Reads and parses a file (a regular file of sane size); FileError when it cannot be read.
Contents Read(const std::string& path, int stateCount, int numericCount = 0);

// One entry of a history list: a state, or a numeric character.
struct Entry {
    bool measure = false;
    int index = 0;  // from 0
    bool operator==(const Entry& other) const {
        return measure == other.measure && index == other.index;
    }
};
// A numeric character's answer now, if it has one.
using AnswerOf = std::function<std::optional<MeasureAnswer::Answer>(int character)>;

// The file for a list of states and numeric characters in list order: each state as Format
// below writes it, each character as a measure line with its answer now.
std::string Format(const Util::Identification& id, const std::vector<Entry>& entries,
                   const AnswerOf& answerOf);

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

// What loading a file does with each kind of line (Load above without measures).
struct Replay {
    std::function<void(int state)> addIndic;
    std::function<void(int state, Util::TScoreRequest request)> score;
    std::function<void(int character)> listMeasure;  // "=N": listed without an answer
    std::function<void(int character, const MeasureAnswer::Answer& answer)> measure;
};
// The same with measure lines for a key of `numericCount` numeric characters.
std::optional<keyformat::FileError> Load(const std::string& path, const Replay& replay,
                                         int numericCount);

// Writes the file safely: a new file beside the target, then renamed over it. FileError.
void Write(const std::string& path, const std::string& text);

}  // namespace HistoryFile
