#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace kivoedit {

// The lines an import reports, each kind of line shown at most kShownPerKind times: after the
// last one shown of a kind, "... and 3,476,855 more like it". Two lines are of one kind when
// they differ only in their numbers and quoted texts.
class ImportReport {
public:
    static constexpr std::size_t kShownPerKind = 50;

    void Add(const std::string& line);
    // The lines in the order they were added, with the count of those left out of each kind.
    std::vector<std::string> Lines() const;
    bool empty() const { return lines_.empty(); }
    // Every line added, those not shown included.
    long long Total() const { return total_; }

private:
    struct Kind {
        std::size_t count = 0;
        std::size_t lastShown = 0;  // index in lines_
    };
    std::vector<std::string> lines_;
    std::vector<std::string> kindOfLine_;
    std::map<std::string, Kind> kinds_;
    long long total_ = 0;
};

// The number with a comma between each group of three digits ("3,476,855").
std::string GroupedNumber(long long number);

}  // namespace kivoedit
