// Opens a fuzzed key through KivoEdit's key session and reads every text, cell and title line.
#include <cstdint>

#include "tests/fuzz/EditorKey.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kivoedit::KeySession session;
    editorkey::OpenAndRead(fuzzinput::SplitParts(data, size, 5), session);
    return 0;
}
