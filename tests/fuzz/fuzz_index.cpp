// The index file's grammar on any text, for a small key and for the largest one.
#include <cstdint>
#include <string>

#include "keyformat/IndexFile.h"
#include "keyformat/Text.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/TextChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = keyformat::SplitLines(text);
    for (int stateCount : {0, 7, 1200}) {
        const keyformat::IndexDefinition index = keyformat::ParseIndex(lines, stateCount);
        textchecks::CheckIndex(index, stateCount);
        for (const keyformat::IndexEntry& entry : index.entries)
            textchecks::CheckShownText(index.CaptionOf(entry));
        // The window lays its columns out from these; they must be sizes a window can have.
        FUZZ_CHECK(index.columnWidthPixels() >= 0 && index.gapPixels() >= 0, "");
        const long long width =
            static_cast<long long>(index.columnWidthPixels() + index.gapPixels()) *
            static_cast<long long>(index.groups.size());
        FUZZ_CHECK(width <= 16777215, "a window width of " + std::to_string(width) + " pixels");
    }
    return 0;
}
