// The index file's grammar on any text, for a small key and for the largest one.
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "TextChecks.h"
#include "keyformat/IndexFile.h"
#include "keyformat/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = keyformat::SplitLines(text);
    for (int stateCount : {0, 7, 1200}) {
        const keyformat::IndexDefinition index = keyformat::ParseIndex(lines, stateCount);
        textchecks::CheckIndex(index, stateCount);
        for (const keyformat::IndexEntry& entry : index.entries) textchecks::CheckShownText(entry.caption);
    }
    return 0;
}
