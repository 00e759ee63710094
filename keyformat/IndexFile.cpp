#include "keyformat/IndexFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <utility>

#include "keyformat/FileError.h"
#include "keyformat/Text.h"
#include "keyformat/TextFile.h"
#include "keyformat/Translate.h"

namespace keyformat {

std::string IndexDefinition::CaptionOf(const IndexEntry& entry) const {
    // A group number outside the list gives an empty caption; a negative one is caught too, since
    // the cast makes it huge.
    const std::size_t group = static_cast<std::size_t>(entry.group);
    const std::string& caption = group < groups.size() ? groups[group].caption : std::string();
    return caption + ":  " + entry.buttonText;
}

int IndexDefinition::mostButtonsInAGroup() const {
    std::size_t most = 0;
    for (const IndexGroup& group : groups) most = std::max(most, group.entries.size());
    return static_cast<int>(most);
}

namespace {

// Takes a line only as a whole: "3 x" or "12a" gives nothing, not the numbers before the bad word.
// A blank line gives an empty list, which NextIntegers turns down by its length.
std::optional<std::vector<int>> Integers(const std::string& line) {
    std::vector<int> values;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        // strtoll sets errno only on failure, so a leftover ERANGE would reject a good number.
        errno = 0;
        char* end = nullptr;
        long long value = std::strtoll(word.c_str(), &end, 10);
        if (end == word.c_str() || *end != '\0' || errno == ERANGE || value < INT_MIN ||
            value > INT_MAX) {
            return std::nullopt;
        }
        values.push_back(static_cast<int>(value));
    }
    return values;
}

// What a line should hold, for the message when it does not: a text with "%1" for the
// number, translated only when the line is at fault.
struct Expected {
    const char* text;
    long long number = 0;
};

class IndexParser {
public:
    IndexParser(const IndexLineSource& lines, int stateCount)
        : lines_(lines), stateCount_(stateCount) {}

    IndexDefinition Parse() {
        auto head = NextIntegers(
            3, {KIVO_TRANSLATE_NOOP("IndexFile",
                                    "the number of groups, the column width and the gap")});
        if (!head) return Finish();
        int groupCount = std::max(0, (*head)[0]);
        result_.columnUnits = std::max(0, (*head)[1]);
        result_.gapUnits = std::max(0, (*head)[2]);
        if (result_.columnUnits > kMaxIndexUnits || result_.gapUnits > kMaxIndexUnits) {
            result_.overLimits = true;
            Note(Arg(
                Translate("IndexFile", "line 1: a column width or gap over %1 units; %1 is used"),
                kMaxIndexUnits));
            result_.columnUnits = std::min(result_.columnUnits, kMaxIndexUnits);
            result_.gapUnits = std::min(result_.gapUnits, kMaxIndexUnits);
        }
        if (groupCount > kMaxIndexGroups) {
            result_.overLimits = true;
            Note(Args(Translate("IndexFile", "line 1: %1 groups; only the first %2 are shown"),
                      {std::to_string(groupCount), std::to_string(kMaxIndexGroups)}));
            groupCount = kMaxIndexGroups;
        }
        for (int g = 0; g < groupCount && ParseGroup(g); ++g) {
        }
        return Finish();
    }

private:
    bool ParseGroup(int g) {
        const std::string* caption =
            NextLine({KIVO_TRANSLATE_NOOP("IndexFile", "the caption of group %1"), g + 1});
        if (!caption) return false;
        result_.groups.push_back({*caption, {}, lineNumber_ - 1, -1});
        auto count = NextIntegers(
            1, {KIVO_TRANSLATE_NOOP("IndexFile", "the number of buttons of group %1"), g + 1});
        if (!count) return false;
        result_.groups.back().countLine = lineNumber_ - 1;
        for (int b = 0; b < (*count)[0]; ++b) {
            if (!ParseButton(g)) return false;
        }
        return true;
    }

    bool ParseButton(int g) {
        const std::string* line = NextLine({KIVO_TRANSLATE_NOOP("IndexFile", "a button text")});
        if (!line) return false;
        const std::string text = *line;  // the range line is read into the same place
        const int textLine = lineNumber_ - 1;
        auto numbers =
            NextIntegers(1, {KIVO_TRANSLATE_NOOP("IndexFile", "the states of a button")});
        if (!numbers) return false;
        std::vector<IndexRange> ranges;
        rangesCut_ = false;
        if (!RangesOf(*numbers, ranges)) return false;
        if (static_cast<int>(result_.entries.size()) >= kMaxIndexButtons) {
            tooManyButtons_ = true;
            result_.overLimits = true;
            return true;
        }
        IndexEntry entry = MakeEntry(g, text);
        entry.ranges = std::move(ranges);
        entry.textLine = textLine;
        entry.rangeLine = lineNumber_ - 1;
        entry.rangesAsWritten = !rangesCut_;
        result_.groups[static_cast<std::size_t>(g)].entries.push_back(entry.number);
        result_.entries.push_back(std::move(entry));
        return true;
    }

    IndexEntry MakeEntry(int g, const std::string& line) {
        IndexEntry entry;
        entry.number = static_cast<int>(result_.entries.size());
        entry.group = g;
        // A line of spaces only gives npos, which min brings down to the length, so the text
        // becomes empty and substr does not throw.
        std::string text = line.substr(std::min(line.size(), line.find_first_not_of(' ')));
        // Only the first bar splits: "Leaf|a|b" gives the button text "Leaf" and the image "a|b".
        std::size_t bar = text.find('|');
        if (bar != std::string::npos) {
            entry.image = text.substr(bar + 1);
            entry.hasImage = true;
            text.erase(bar);
        }
        entry.buttonText = text;
        return entry;
    }

    // The range line: "first last", or "-n first1 last1 ... firstn lastn"; numbers from 1.
    bool RangesOf(const std::vector<int>& numbers, std::vector<IndexRange>& ranges) {
        int lead = numbers[0];
        if (lead == 0) return true;  // a button that lists no states
        std::vector<int> bounds;
        if (lead > 0) {
            if (numbers.size() < 2) {
                return Fault({KIVO_TRANSLATE_NOOP("IndexFile", "the last state of a range")});
            }
            bounds = {numbers[0], numbers[1]};
        } else {
            long long wanted = -static_cast<long long>(lead);
            if (static_cast<long long>(numbers.size()) - 1 < 2 * wanted) {
                return Fault(
                    {KIVO_TRANSLATE_NOOP("IndexFile", "%1 pairs of state numbers"), wanted});
            }
            if (wanted > kMaxRangesPerButton) {
                result_.overLimits = true;
                Note(Args(Translate("IndexFile",
                                    "line %1: a button has %2 ranges; only the first %3 are used"),
                          {std::to_string(lineNumber_), std::to_string(wanted),
                           std::to_string(kMaxRangesPerButton)}));
                wanted = kMaxRangesPerButton;
            }
            bounds.assign(numbers.begin() + 1, numbers.begin() + 1 + 2 * wanted);
        }
        for (std::size_t i = 0; i + 1 < bounds.size(); i += 2)
            AddRange(bounds[i], bounds[i + 1], ranges);
        return true;
    }

    void AddRange(int first, int last, std::vector<IndexRange>& ranges) {
        IndexRange range{std::max(first, 1) - 1, std::min(last, stateCount_) - 1};
        if (first < 1 || last > stateCount_) {
            rangesCut_ = true;
            result_.beyondStates = true;
            Note(Args(Translate("IndexFile",
                                "line %1: the range %2 to %3 reaches beyond the "
                                "states 1 to %4 of the key"),
                      {std::to_string(lineNumber_), std::to_string(first), std::to_string(last),
                       std::to_string(stateCount_)}));
        }
        if (range.first <= range.last) ranges.push_back(range);
    }

    // The next line, valid until the next call; nullptr (a fault) at the end of the file.
    const std::string* NextLine(const Expected& what) {
        if (!lines_(line_)) {
            endReached_ = true;
            Fault(what);
            return nullptr;
        }
        lineNumber_ = static_cast<int>(++next_);
        return &line_;
    }

    std::optional<std::vector<int>> NextIntegers(std::size_t least, const Expected& what) {
        const std::string* line = NextLine(what);
        if (!line) return std::nullopt;
        auto numbers = Integers(*line);
        if (!numbers || numbers->size() < least) {
            Fault(what);
            return std::nullopt;
        }
        return numbers;
    }

    // Reading stops at a grammar fault; what was read before it is kept.
    bool Fault(const Expected& what) {
        result_.complete = false;
        const std::string expected = Arg(Translate("IndexFile", what.text), what.number);
        result_.problems.push_back(
            endReached_
                ? Arg(Translate("IndexFile",
                                "the file ends where %1 should follow; the rest of the file is "
                                "not used"),
                      expected)
                : Args(Translate("IndexFile",
                                 "line %1: %2 expected; the rest of the file is not used"),
                       {std::to_string(lineNumber_), expected}));
        return false;
    }

    void Note(const std::string& problem) { result_.problems.push_back(problem); }

    IndexDefinition Finish() {
        result_.linesRead = static_cast<int>(next_);
        if (tooManyButtons_) {
            result_.problems.push_back(
                Arg(Translate("IndexFile", "more than %1 buttons; only the first %1 are shown"),
                    kMaxIndexButtons));
        }
        return std::move(result_);
    }

    // Held by reference: the source must outlive the parser, as it does in ParseIndexLines, where
    // the parser is a temporary.
    const IndexLineSource& lines_;
    std::string line_;
    int stateCount_;
    std::size_t next_ = 0;
    int lineNumber_ = 0;
    bool tooManyButtons_ = false;
    bool rangesCut_ = false;
    bool endReached_ = false;
    IndexDefinition result_;
};

}  // namespace

IndexDefinition ParseIndex(const std::vector<std::string>& lines, int stateCount) {
    // Kept outside the lambda and captured by reference, so copies of the lambda would share one
    // position.
    std::size_t next = 0;
    auto source = [&lines, &next](std::string& line) {
        if (next >= lines.size()) return false;
        line = lines[next++];
        return true;
    };
    return ParseIndexLines(source, stateCount);
}

IndexDefinition ParseIndexLines(const IndexLineSource& next, int stateCount) {
    return IndexParser(next, stateCount).Parse();
}

IndexDefinition ReadIndexFile(const std::string& path, int stateCount) {
    // Line by line: the grammar's last line ends the reading, whatever follows it.
    TextLineReader file(path, kMaxIndexFileBytes);
    return ParseIndexLines([&file](std::string& line) { return file.Next(line); }, stateCount);
}

}  // namespace keyformat
