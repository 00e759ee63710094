#include "kivoedit/model/CharacterIndex.h"

#include <algorithm>

#include "platform/Translate.h"

namespace kivoedit {

namespace {

// Where the line that begins at `start` ends and how long its break is; lines split as
// keyformat::SplitLines splits them, so that line numbers agree with the reader's.
void NextLineOf(const std::string& bytes, std::size_t start, std::size_t& length,
                std::size_t& breakLength) {
    std::size_t end = start;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    length = end - start;
    breakLength = 0;
    if (end < bytes.size())
        breakLength =
            bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1;
}

// A line that the author typed, made safe to be one line of the file.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

std::string ButtonLine(const IndexButton& button) {
    std::string text =
        button.text.substr(std::min(button.text.size(), button.text.find_first_not_of(' ')));
    return OneLine(button.hasPicture ? text + "|" + button.picture : text);
}

// The runs of consecutive positions in `positions`, which is sorted.
void AppendRuns(const std::vector<int>& positions, std::vector<IndexRange>& out) {
    for (std::size_t i = 0; i < positions.size();) {
        std::size_t j = i;
        while (j + 1 < positions.size() && positions[j + 1] <= positions[j] + 1) ++j;
        out.push_back({positions[i], positions[j]});
        i = j + 1;
    }
}

// Whether the ranges list their states in ascending order, each state once.
bool Ascending(const std::vector<IndexRange>& ranges) {
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (ranges[i].last < ranges[i].first) return false;
        if (i > 0 && ranges[i - 1].last >= ranges[i].first) return false;
    }
    return true;
}

// The new positions of the states of `range` that were not removed, in listing order.
void MappedStates(const IndexRange& range, const std::vector<int>& oldToNew,
                  std::vector<int>& mapped) {
    const int oldCount = static_cast<int>(oldToNew.size());
    for (int s = std::max(range.first, 0); s <= range.last && s < oldCount; ++s) {
        const int to = oldToNew[static_cast<std::size_t>(s)];
        if (to >= 0) mapped.push_back(to);
    }
}

// Whether the range names the same positions after the move.
bool Unmoved(const IndexRange& range, const std::vector<int>& oldToNew) {
    if (range.first < 0 || range.last >= static_cast<int>(oldToNew.size())) return false;
    for (int s = range.first; s <= range.last; ++s) {
        if (oldToNew[static_cast<std::size_t>(s)] != s) return false;
    }
    return true;
}

// The ranges after the move; nothing when they stay as they are. Ranges that list their
// states in ascending order become the runs of all their states in the new order, so that a
// button needs as few ranges as its states allow; other ranges each become the runs of their
// own states, in the order of the ranges, and a run that goes on where the one before it ends
// joins it.
std::optional<std::vector<IndexRange>> RemapRanges(const std::vector<IndexRange>& ranges,
                                                   const std::vector<int>& oldToNew) {
    if (std::all_of(ranges.begin(), ranges.end(),
                    [&](const IndexRange& range) { return Unmoved(range, oldToNew); }))
        return std::nullopt;
    std::vector<IndexRange> out;
    std::vector<int> mapped;
    if (Ascending(ranges)) {
        for (const IndexRange& range : ranges) MappedStates(range, oldToNew, mapped);
        std::sort(mapped.begin(), mapped.end());
        AppendRuns(mapped, out);
        return out;
    }
    for (const IndexRange& range : ranges) {
        mapped.clear();
        MappedStates(range, oldToNew, mapped);
        std::sort(mapped.begin(), mapped.end());
        AppendRuns(mapped, out);
    }
    std::vector<IndexRange> joined;
    for (const IndexRange& range : out) {
        if (!joined.empty() && joined.back().last + 1 == range.first)
            joined.back().last = range.last;
        else
            joined.push_back(range);
    }
    return joined;
}

std::string Quoted(const IndexGroupOfButtons& group, const IndexButton& button) {
    return "\"" + group.caption + ":  " + button.text + "\"";
}

}  // namespace

std::vector<int> IndexButton::States() const {
    std::vector<int> states;
    for (const IndexRange& range : ranges) {
        for (int s = range.first; s <= range.last; ++s) states.push_back(s);
    }
    return states;
}

bool SameRanges(const std::vector<IndexRange>& a, const std::vector<IndexRange>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const IndexRange& x, const IndexRange& y) {
                          return x.first == y.first && x.last == y.last;
                      });
}

std::string RangeLineOf(const std::vector<IndexRange>& ranges) {
    if (ranges.empty()) return "0 0";
    auto pair = [](const IndexRange& r) {
        return std::to_string(r.first + 1) + " " + std::to_string(r.last + 1);
    };
    if (ranges.size() == 1) return pair(ranges.front());
    std::string line = "-" + std::to_string(ranges.size());
    for (const IndexRange& range : ranges) line += " " + pair(range);
    return line;
}

CharacterIndex::CharacterIndex() = default;

std::optional<CharacterIndex> CharacterIndex::Read(const std::string& bytes, int stateCount,
                                                   std::vector<std::string>* problems) {
    CharacterIndex index;
    auto file = std::make_shared<FileText>();
    file->bytes = bytes;
    std::size_t at = 0;
    // Only the lines the grammar reads are split off; the rest stays as bytes.
    auto next = [&file, &at](std::string& line) {
        if (at >= file->bytes.size()) return false;
        FileText::Line read{at, 0, 0};
        NextLineOf(file->bytes, at, read.length, read.breakLength);
        file->lines.push_back(read);
        line.assign(file->bytes, read.start, read.length);
        at += read.length + read.breakLength;
        return true;
    };
    keyformat::IndexDefinition definition = keyformat::ParseIndexLines(next, stateCount);
    file->restStart = at;
    index.file_ = file;
    if (problems) *problems = definition.problems;
    if (!definition.complete || definition.overLimits) return std::nullopt;
    index.columnUnits = definition.columnUnits;
    index.gapUnits = definition.gapUnits;
    index.readColumnUnits_ = definition.columnUnits;
    index.readGapUnits_ = definition.gapUnits;
    index.readGroupCount_ = static_cast<int>(definition.groups.size());
    index.linesRead_ = definition.linesRead;
    index.stateCount_ = index.stateCountAtRead_ = stateCount;
    if (!file->lines.empty() && file->lines.front().breakLength > 0)
        index.newBreak_ = file->Break(0);
    for (const keyformat::IndexGroup& read : definition.groups) {
        IndexGroupOfButtons group;
        group.caption = read.caption;
        group.origin = {read.captionLine, read.countLine, read.caption, read.entries.size()};
        for (int number : read.entries) {
            const keyformat::IndexEntry& entry =
                definition.entries[static_cast<std::size_t>(number)];
            IndexButton button;
            button.text = entry.buttonText;
            button.picture = entry.image;
            button.hasPicture = entry.hasImage;
            button.ranges = entry.ranges;
            button.origin = {entry.textLine, entry.rangeLine, entry.buttonText,     entry.image,
                             entry.hasImage, entry.ranges,    entry.rangesAsWritten};
            group.buttons.push_back(std::move(button));
        }
        index.groups.push_back(std::move(group));
    }
    return index;
}

std::string CharacterIndex::Bytes() const {
    struct Line {
        std::string text;
        int from = -1;  // the file's line it keeps, with its line break
    };
    std::vector<Line> out;
    const std::vector<FileText::Line>& lines = file_->lines;
    auto keep = [&](int line) {
        out.push_back({file_->Text(static_cast<std::size_t>(line)), line});
    };
    auto add = [&](std::string text) { out.push_back({std::move(text), -1}); };

    if (readGroupCount_ == static_cast<int>(groups.size()) && readColumnUnits_ == columnUnits &&
        readGapUnits_ == gapUnits && !lines.empty())
        keep(0);
    else
        add(std::to_string(groups.size()) + " " + std::to_string(columnUnits) + " " +
            std::to_string(gapUnits));
    const bool sameStates = stateCount_ == stateCountAtRead_;
    for (const IndexGroupOfButtons& group : groups) {
        const IndexGroupOfButtons::Origin& g = group.origin;
        if (g.captionLine >= 0 && group.caption == g.caption)
            keep(g.captionLine);
        else
            add(OneLine(group.caption));
        if (g.countLine >= 0 && group.buttons.size() == g.buttonCount)
            keep(g.countLine);
        else
            add(std::to_string(group.buttons.size()));
        for (const IndexButton& button : group.buttons) {
            const IndexButton::Origin& b = button.origin;
            if (b.textLine >= 0 && button.text == b.text && button.hasPicture == b.hasPicture &&
                (!button.hasPicture || button.picture == b.picture))
                keep(b.textLine);
            else
                add(ButtonLine(button));
            if (b.rangeLine >= 0 && SameRanges(button.ranges, b.ranges) &&
                (b.rangesAsWritten || sameStates))
                keep(b.rangeLine);
            else
                add(RangeLineOf(button.ranges));
        }
    }

    // The lines after the grammar's follow as they were read, from the last one's break on.
    const std::size_t restStart = std::min(file_->restStart, file_->bytes.size());
    const bool rest = restStart < file_->bytes.size();
    std::string bytes;
    for (std::size_t i = 0; i < out.size(); ++i) {
        bytes += out[i].text;
        const bool last = i + 1 == out.size() && !rest;
        std::string lineBreak =
            out[i].from >= 0 ? file_->Break(static_cast<std::size_t>(out[i].from)) : "";
        if (lineBreak.empty() && (out[i].from < 0 || !last)) lineBreak = newBreak_;
        bytes += lineBreak;
    }
    bytes.append(file_->bytes, restStart, std::string::npos);
    return bytes;
}

int CharacterIndex::ButtonCount() const {
    int count = 0;
    for (const IndexGroupOfButtons& group : groups) count += static_cast<int>(group.buttons.size());
    return count;
}

void CharacterIndex::Remap(const std::vector<int>& oldToNew, int newCount) {
    for (IndexGroupOfButtons& group : groups) {
        for (IndexButton& button : group.buttons) {
            if (auto ranges = RemapRanges(button.ranges, oldToNew))
                button.ranges = std::move(*ranges);
        }
    }
    stateCount_ = newCount;
}

void CharacterIndex::InsertStates(int position, int count) {
    std::vector<int> oldToNew(static_cast<std::size_t>(stateCount_));
    for (int s = 0; s < stateCount_; ++s)
        oldToNew[static_cast<std::size_t>(s)] = s < position ? s : s + count;
    Remap(oldToNew, stateCount_ + count);
}

void CharacterIndex::RemoveStates(const std::vector<int>& positions) {
    std::vector<int> oldToNew(static_cast<std::size_t>(stateCount_), 0);
    for (int s : positions) {
        if (s >= 0 && s < stateCount_) oldToNew[static_cast<std::size_t>(s)] = -1;
    }
    int next = 0;
    for (int& to : oldToNew) to = to < 0 ? -1 : next++;
    Remap(oldToNew, next);
}

void CharacterIndex::ReorderStates(const std::vector<int>& newOrder) {
    std::vector<int> oldToNew(static_cast<std::size_t>(stateCount_), -1);
    for (std::size_t p = 0; p < newOrder.size(); ++p) {
        const int from = newOrder[p];
        if (from >= 0 && from < stateCount_)
            oldToNew[static_cast<std::size_t>(from)] = static_cast<int>(p);
    }
    Remap(oldToNew, static_cast<int>(newOrder.size()));
}

std::vector<IndexLimitProblem> CharacterIndex::LimitProblems() const {
    std::vector<IndexLimitProblem> problems;
    int number = 0;
    std::vector<std::string> beyond;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const IndexGroupOfButtons& group = groups[g];
        for (std::size_t b = 0; b < group.buttons.size(); ++b, ++number) {
            const IndexButton& button = group.buttons[b];
            if (number >= keyformat::kMaxIndexButtons) beyond.push_back(Quoted(group, button));
            if (static_cast<int>(button.ranges.size()) > keyformat::kMaxRangesPerButton) {
                problems.push_back(
                    {static_cast<int>(g), static_cast<int>(b),
                     platform::Args(
                         platform::Translate("CharacterIndex",
                                             "%1 needs %2 ranges of states; a button can have at "
                                             "most %3."),
                         {Quoted(group, button), std::to_string(button.ranges.size()),
                          std::to_string(keyformat::kMaxRangesPerButton)})});
            }
        }
    }
    if (!beyond.empty()) {
        std::string names;
        for (const std::string& name : beyond) names += (names.empty() ? "" : ", ") + name;
        problems.push_back(
            {-1, -1,
             platform::Args(
                 platform::Translate("CharacterIndex",
                                     "The index has %1 buttons; it can have at most %2. "
                                     "Beyond the limit: %3."),
                 {std::to_string(number), std::to_string(keyformat::kMaxIndexButtons), names})});
    }
    return problems;
}

void CharacterIndex::CutToLimits() {
    int number = 0;
    for (IndexGroupOfButtons& group : groups) {
        for (IndexButton& button : group.buttons) {
            if (button.ranges.size() > static_cast<std::size_t>(keyformat::kMaxRangesPerButton))
                button.ranges.resize(keyformat::kMaxRangesPerButton);
        }
        const int room = std::max(0, keyformat::kMaxIndexButtons - number);
        if (static_cast<int>(group.buttons.size()) > room)
            group.buttons.resize(static_cast<std::size_t>(room));
        number += static_cast<int>(group.buttons.size());
    }
}

std::vector<int> CharacterIndex::StatesInNoButton() const {
    std::vector<bool> listed(static_cast<std::size_t>(std::max(stateCount_, 0)), false);
    for (const IndexGroupOfButtons& group : groups) {
        for (const IndexButton& button : group.buttons) {
            for (const IndexRange& range : button.ranges) {
                for (int s = std::max(range.first, 0); s <= range.last && s < stateCount_; ++s)
                    listed[static_cast<std::size_t>(s)] = true;
            }
        }
    }
    std::vector<int> states;
    for (int s = 0; s < stateCount_; ++s) {
        if (!listed[static_cast<std::size_t>(s)]) states.push_back(s);
    }
    return states;
}

bool CharacterIndex::operator==(const CharacterIndex& other) const {
    if (columnUnits != other.columnUnits || gapUnits != other.gapUnits ||
        groups.size() != other.groups.size())
        return false;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const IndexGroupOfButtons& a = groups[g];
        const IndexGroupOfButtons& b = other.groups[g];
        if (a.caption != b.caption || a.buttons.size() != b.buttons.size()) return false;
        for (std::size_t i = 0; i < a.buttons.size(); ++i) {
            const IndexButton& x = a.buttons[i];
            const IndexButton& y = b.buttons[i];
            if (x.text != y.text || x.hasPicture != y.hasPicture || x.picture != y.picture ||
                !SameRanges(x.ranges, y.ranges))
                return false;
        }
    }
    return true;
}

}  // namespace kivoedit
