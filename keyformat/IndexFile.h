#pragma once

#include <functional>
#include <string>
#include <vector>

namespace keyformat {

constexpr int kMaxIndexButtons = 201;  // in all groups together
constexpr int kMaxRangesPerButton = 6;
constexpr int kIndexUnitPixels = 6;  // column width and gap are given in units of 6 pixels
// Beyond these a window could not be laid out: wider columns or gaps, and more groups (a group
// may have no buttons), are cut down to them.
constexpr int kMaxIndexUnits = 1000;
constexpr int kMaxIndexGroups = kMaxIndexButtons;

// A range of states, as 0-based indexes, both ends included.
struct IndexRange {
    int first = 0;
    int last = 0;
};

// One button of the character index: it stands for its ranges of states.
struct IndexEntry {
    int number = 0;          // position among all buttons, from 0
    int group = 0;           // the group it belongs to
    std::string buttonText;  // caption of the button (the text before any "|")
    std::string image;       // image reference (the text after the first "|")
    bool hasImage = false;
    std::vector<IndexRange> ranges;
    // Where the button stands in the file (line indexes from 0), and whether `ranges` say
    // exactly what its range line says (no range was cut to the key's states).
    int textLine = -1;
    int rangeLine = -1;
    bool rangesAsWritten = true;
};

struct IndexGroup {
    std::string caption;
    std::vector<int> entries;  // numbers of its buttons, in file order
    int captionLine = -1;      // line indexes from 0
    int countLine = -1;
};

// What an index file defines. Anything over the limits, a range beyond the key's last state,
// or a line that breaks the grammar is left out and described once in `problems`; what came
// before it is kept, so the window can show what the file does define.
struct IndexDefinition {
    int columnUnits = 0;
    int gapUnits = 0;
    std::vector<IndexGroup> groups;
    std::vector<IndexEntry> entries;
    std::vector<std::string> problems;
    bool complete = true;       // false when reading stopped at a grammar fault
    bool overLimits = false;    // something over the limits was left out or cut down
    bool beyondStates = false;  // a range reached beyond the key's states and was cut
    int linesRead = 0;          // the lines the definition was read from

    int columnWidthPixels() const { return columnUnits * kIndexUnitPixels; }
    int gapPixels() const { return gapUnits * kIndexUnitPixels; }
    int mostButtonsInAGroup() const;
    // The caption of the window that lists the button's states: group caption + ":  " +
    // button text. Made when asked for, since every button of a group would otherwise hold a
    // copy of the group's caption.
    std::string CaptionOf(const IndexEntry& entry) const;
};

// Parses the lines of an index file for a key of `stateCount` states.
IndexDefinition ParseIndex(const std::vector<std::string>& lines, int stateCount);
// The same, the lines taken one at a time: `next` gives the next line into its argument, or
// false after the last. No line after the grammar's last is asked for.
using IndexLineSource = std::function<bool(std::string&)>;
IndexDefinition ParseIndexLines(const IndexLineSource& next, int stateCount);

// Reads and parses the file; FileError when it cannot be read.
IndexDefinition ReadIndexFile(const std::string& path, int stateCount);

}  // namespace keyformat
