#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "keyformat/NumericValue.h"

// One entry of a list window: a taxon or a character state of the open key. Its texts are read
// from the key once, when it is made; its score, the counts and the display modes are read each
// time its line is formatted, so a score or a mode change needs only a repaint.

// A heading is a line of text between the entries of a list (a group's title or a
// separator); it stands for no taxon or state, and its Index is -1. A character is an index
// button asked as one question (the Best list); its Index is the button's number. A measure is
// a numeric character (Index from 0 in key order): its line shows its answer as it stands
// ("Leaf length = 4.5 mm"), or, made with a fixed line, that line.
enum TIndicatorKind : std::uint8_t {
    ikTaxon = 0,
    ikState = 1,
    ikHeading = 2,
    ikCharacter = 3,
    ikMeasure = 4
};

// The taxon name shown in lists and captions.
enum TNameDisplay { ndScientific = 0, ndCommon = 1, ndBoth = 2 };

// The display modes a line depends on.
struct TDisplayModes {
    bool NumberMode = false;
    bool CountMode = false;
    TNameDisplay NameMode = ndScientific;
};

// The engine's values a line depends on, for one item.
struct TItemCounts {
    int ScoreCode = 0;        // a state's score (0 to 4)
    int StateMatchCount = 0;  // a state's count of matching taxa that may show it, or -1
    int MatchCount = 0;       // matching taxa
    int MismatchCount = 0;    // a taxon's mismatches
    int Tolerance = 0;        // the scoring errors allowed (the Matching Taxa window's counts)
};

// The Option of a state shown for the taxon's cell alone (a description): its line carries
// neither the score mark nor the count, which would read as data about the taxon.
constexpr std::uint8_t ioCellOnly = 1;

class TIndicatorObj {
public:
    static constexpr int MaxLevel = 16;

    std::uint8_t Kind = ikTaxon;
    int Index = 0;
    int Level = 0;
    std::uint8_t Option = 0;
    std::optional<std::string> Name;
    std::optional<std::string> CommonName;
    std::optional<std::string> ImageName;
    std::optional<std::string> NotesName;
    // Text shown after the name (key bytes), such as a state's outcomes in the Best list.
    std::optional<std::string> Detail;
    // A measure's unit (key bytes).
    std::string Unit;

    // Fills the item from the open key: a state's text, or a taxon's record split into its
    // names and references. FileError when the record cannot be read.
    void Init(std::uint8_t kind, int index, int level, std::uint8_t option);

    bool IsState() const { return Kind == ikState; }
    bool IsHeading() const { return Kind == ikHeading; }
    bool IsCharacter() const { return Kind == ikCharacter; }
    bool IsMeasure() const { return Kind == ikMeasure; }
    bool HasReference() const { return ImageName.has_value() || NotesName.has_value(); }
};

// Made with Init; FileError leaves nothing made.
std::unique_ptr<TIndicatorObj> MakeIndicator(std::uint8_t kind, int index, int level = 0,
                                             std::uint8_t option = 0);

// A heading line with the given text (key bytes).
std::unique_ptr<TIndicatorObj> MakeHeading(const std::string& text, int level = 0);
// A character line for index button `button`, its whole line `text` (key bytes).
std::unique_ptr<TIndicatorObj> MakeCharacter(int button, const std::string& text);
// A measure of the open key's numeric character, its line showing its answer.
std::unique_ptr<TIndicatorObj> MakeMeasure(int character);
// A measure whose line is `line` (key bytes), whatever the answer.
std::unique_ptr<TIndicatorObj> MakeMeasureLine(int character, const std::string& line);

// The line of the item and its caption name, from given modes and counts (bytes of the key,
// Windows-1252).
std::string FormatItemText(const TIndicatorObj& item, const TDisplayModes& modes,
                           const TItemCounts& counts);
std::string FormatItemName(const TIndicatorObj& item, TNameDisplay nameMode);

// The same line in its three columns, as the list draws them: the count ("(12) ", "(all) ",
// a taxon's "(3) "; the level's indent in front), the mark (">" for an item with a picture or
// notes, then "+", "-", "o+", "o-" or nothing), and the rest. FormatItemText joins them.
// countColumn says that the item's list shows counts, so that the list keeps room for one even
// on a line without it (a state scored absent, a matching taxon with no mismatch).
struct TItemColumns {
    std::string count;
    std::string mark;
    std::string text;
    bool scored = false;  // a state with a score
    int indent = 0;       // the level's spaces in front of the count
    bool countColumn = false;
};
TItemColumns FormatItemColumns(const TIndicatorObj& item, const TDisplayModes& modes,
                               const TItemCounts& counts);
// A measure's columns with its answer (FormatItemColumns gives it unanswered): no count and no
// mark, the answer in the text, bold once answered.
TItemColumns FormatMeasureColumns(const TIndicatorObj& item, const TDisplayModes& modes,
                                  const std::optional<keyformat::NumericAnswer>& answer);

// The same from the current display modes and the engine.
std::string ItemText(const TIndicatorObj& item);
TItemColumns ItemColumns(const TIndicatorObj& item);
std::string ItemName(const TIndicatorObj& item);

// The display modes as the list windows see them now.
TDisplayModes CurrentDisplayModes();
