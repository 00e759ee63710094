// The history list file on any text: every line handed on names a state of the key, in file
// order, and the saved form of those states reads back as the same states.
#include <cstdint>
#include <string>
#include <vector>

#include "keyformat/Text.h"
#include "kivowin/engine/HistoryFile.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int lineCount = static_cast<int>(keyformat::SplitLines(text).size());
    for (int stateCount : {0, 9, 1200}) {
        const HistoryFile::Contents contents = HistoryFile::Parse(text, stateCount);
        FUZZ_CHECK(!contents.failed || !contents.error.empty(), "a fault is described");
        FUZZ_CHECK(!contents.failed || (contents.errorLine >= 1 && contents.errorLine <= lineCount),
                   std::to_string(contents.errorLine));
        int previous = 0;
        std::vector<int> states;
        for (const HistoryFile::Line& line : contents.lines) {
            FUZZ_CHECK(line.state >= 0 && line.state < stateCount, std::to_string(line.state));
            FUZZ_CHECK(line.lineNumber > previous && line.lineNumber <= lineCount, "file order");
            FUZZ_CHECK(!contents.failed || line.lineNumber < contents.errorLine, "up to the fault");
            previous = line.lineNumber;
            states.push_back(line.state);
        }
        // No key is open, so every state is written unscored; it must read back as listed.
        const HistoryFile::Contents again =
            HistoryFile::Parse(HistoryFile::Format(states), stateCount);
        FUZZ_CHECK(!again.failed && again.lines.size() == states.size(), "saved form reads back");
        for (std::size_t i = 0; i < states.size(); ++i) {
            FUZZ_CHECK(
                again.lines[i].state == states[i] && again.lines[i].mark == HistoryFile::Mark::List,
                std::to_string(i));
        }
    }
    return 0;
}
