// The history list file on any text: every line handed on names a state (or a numeric
// character) of the key, in file order, and the saved form of those lines reads back as the
// same states, characters and measured answers.
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "keyformat/Text.h"
#include "kivowin/engine/HistoryFile.h"
#include "kivowin/engine/Util.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

struct Sizes {
    int states;
    int numeric;
};

void CheckLines(const HistoryFile::Contents& contents, Sizes sizes, int lineCount) {
    FUZZ_CHECK(!contents.failed || !contents.error.empty(), "a fault is described");
    FUZZ_CHECK(!contents.failed || (contents.errorLine >= 1 && contents.errorLine <= lineCount),
               std::to_string(contents.errorLine));
    int previous = 0;
    for (const HistoryFile::Line& line : contents.lines) {
        const bool measure = line.mark == HistoryFile::Mark::Measure;
        const int count = measure ? sizes.numeric : sizes.states;
        FUZZ_CHECK(line.state >= 0 && line.state < count, std::to_string(line.state));
        FUZZ_CHECK(measure || !line.answer, "only a measure line has an answer");
        if (line.answer) {
            FUZZ_CHECK(std::isfinite(line.answer->low) && std::isfinite(line.answer->high) &&
                           line.answer->low <= line.answer->high,
                       "a measured answer is a range");
        }
        FUZZ_CHECK(line.lineNumber > previous && line.lineNumber <= lineCount, "file order");
        FUZZ_CHECK(!contents.failed || line.lineNumber < contents.errorLine, "up to the fault");
        previous = line.lineNumber;
    }
}

// No key is open, so every state is written unscored and lists as it was read; each numeric
// character is written with the answer of its first line and must read back with it.
void CheckSavedFormReadsBack(const HistoryFile::Contents& contents, Sizes sizes) {
    std::vector<HistoryFile::Entry> entries;
    std::map<int, std::optional<MeasureAnswer::Answer>> answers;
    for (const HistoryFile::Line& line : contents.lines) {
        const bool measure = line.mark == HistoryFile::Mark::Measure;
        entries.push_back({measure, line.state});
        if (measure) answers.emplace(line.state, line.answer);
    }
    const std::string saved =
        HistoryFile::Format(Util::ProgramIdentification(), entries,
                            [&](int character) { return answers.at(character); });
    const HistoryFile::Contents again = HistoryFile::Parse(saved, sizes.states, sizes.numeric);
    FUZZ_CHECK(!again.failed && again.lines.size() == entries.size(), "saved form reads back");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const HistoryFile::Line& line = again.lines[i];
        FUZZ_CHECK(line.state == entries[i].index, std::to_string(i));
        if (!entries[i].measure) {
            FUZZ_CHECK(line.mark == HistoryFile::Mark::List, std::to_string(i));
            continue;
        }
        const std::optional<MeasureAnswer::Answer>& written = answers.at(entries[i].index);
        FUZZ_CHECK(line.mark == HistoryFile::Mark::Measure &&
                       line.answer.has_value() == written.has_value() &&
                       (!written || MeasureAnswer::Same(*line.answer, *written)),
                   "answer " + std::to_string(i));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int lineCount = static_cast<int>(keyformat::SplitLines(text).size());
    for (Sizes sizes : {Sizes{0, 0}, Sizes{9, 3}, Sizes{1200, 0}}) {
        const HistoryFile::Contents contents =
            HistoryFile::Parse(text, sizes.states, sizes.numeric);
        CheckLines(contents, sizes, lineCount);
        CheckSavedFormReadsBack(contents, sizes);
    }
    return 0;
}
