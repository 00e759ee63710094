#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keyformat/IndexFile.h"

namespace kivoedit {

using keyformat::IndexRange;

// One button: its caption, its picture reference and the states it stands for, as ranges of
// 0-based state positions in the key's current order (both ends included).
struct IndexButton {
    std::string text;
    std::string picture;
    bool hasPicture = false;
    std::vector<IndexRange> ranges;

    // The button as the file had it, if it came from the file.
    struct Origin {
        int textLine = -1;
        int rangeLine = -1;
        std::string text;
        std::string picture;
        bool hasPicture = false;
        std::vector<IndexRange> ranges;
        bool rangesAsWritten = true;
    } origin;

    // The states the button lists, in listing order (range by range); a state named twice is
    // listed twice, as KivoWin does.
    std::vector<int> States() const;
};

struct IndexGroupOfButtons {
    std::string caption;
    std::vector<IndexButton> buttons;

    struct Origin {
        int captionLine = -1;
        int countLine = -1;
        std::string caption;
        std::size_t buttonCount = 0;
    } origin;
};

// A button that breaks a limit of the index file, named for the author.
struct IndexLimitProblem {
    int group = -1;   // -1 for the index as a whole
    int button = -1;  // within the group
    std::string text;
};

// The character index of a key as the editor holds it: groups of buttons shown as columns,
// each button standing for ranges of states. Read from and written to the index file's
// grammar; lines whose value has not changed are written back byte for byte, so an index the
// author has not touched is saved exactly as it was read. The ranges follow the states when
// states are inserted, removed or reordered (see Remap).
class CharacterIndex {
public:
    // Column width and gap for a new index, in units of 6 pixels.
    static constexpr int kNewColumnUnits = 22;
    static constexpr int kNewGapUnits = 2;

    CharacterIndex();

    // Reads the bytes of an index file for a key of `stateCount` states. Nothing when the
    // file breaks the grammar or holds more than the limits allow: the editor could not write
    // such a file back without losing part of it. `problems` receives what the reader found,
    // also for a file that is read (ranges beyond the key's states are cut to them).
    static std::optional<CharacterIndex> Read(const std::string& bytes, int stateCount,
                                              std::vector<std::string>* problems = nullptr);

    // The bytes of the index file. Unchanged lines keep their bytes and the file's line
    // breaks; new lines end like the file's first line (CR LF for a new index).
    std::string Bytes() const;

    int columnUnits = kNewColumnUnits;
    int gapUnits = kNewGapUnits;
    std::vector<IndexGroupOfButtons> groups;

    int ButtonCount() const;
    // The key's state count the ranges refer to; Remap keeps it.
    int StateCount() const { return stateCount_; }
    void SetStateCount(int stateCount) { stateCount_ = stateCount; }

    // The states moved: oldToNew[s] is the new position of old state s, or -1 when it was
    // removed; `newCount` states follow. A range keeps naming the same states; where they are
    // no longer consecutive it becomes several ranges, in their new order; a removed state
    // leaves its ranges; positions no old state maps to (new states) join no button.
    void Remap(const std::vector<int>& oldToNew, int newCount);
    // The common cases of Remap.
    void InsertStates(int position, int count);
    void RemoveStates(const std::vector<int>& positions);  // any order, no duplicates
    // newOrder[p] is the old position of the state now at p (a permutation).
    void ReorderStates(const std::vector<int>& newOrder);

    // Buttons over 6 ranges and an index over 201 buttons, each named; empty when it fits.
    std::vector<IndexLimitProblem> LimitProblems() const;
    // Cuts the index to the limits: each button keeps its first 6 ranges, and the index its
    // first 201 buttons (buttons beyond are removed, their groups kept).
    void CutToLimits();

    // States that no button lists, ascending.
    std::vector<int> StatesInNoButton() const;

    // Equal groups, buttons, ranges and column sizes (where each came from is not compared).
    bool operator==(const CharacterIndex& other) const;
    bool operator!=(const CharacterIndex& other) const { return !(*this == other); }

private:
    // The file as read: its bytes, and where each line the grammar read lies in them, its
    // line break after it; the lines after those are written back as they are. Shared by the
    // copies that the undo history keeps.
    struct FileText {
        struct Line {
            std::size_t start = 0;
            std::size_t length = 0;
            std::size_t breakLength = 0;  // 0 after a last line without a break
        };
        std::string bytes;
        std::vector<Line> lines;
        std::size_t restStart = 0;  // where the lines after the grammar's begin
        std::string Text(std::size_t line) const {
            return bytes.substr(lines[line].start, lines[line].length);
        }
        std::string Break(std::size_t line) const {
            return bytes.substr(lines[line].start + lines[line].length, lines[line].breakLength);
        }
    };
    std::shared_ptr<const FileText> file_ = std::make_shared<FileText>();
    int linesRead_ = 0;
    int stateCountAtRead_ = -1;
    int readGroupCount_ = -1;
    int readColumnUnits_ = -1;
    int readGapUnits_ = -1;
    int stateCount_ = 0;
    std::string newBreak_ = "\r\n";
};

// The range line of a button as the index file writes it: "first last", "0 0" for none, or
// "-n first1 last1 ... firstn lastn"; numbers from 1.
std::string RangeLineOf(const std::vector<IndexRange>& ranges);

// Equality of ranges, end for end.
bool SameRanges(const std::vector<IndexRange>& a, const std::vector<IndexRange>& b);

}  // namespace kivoedit
