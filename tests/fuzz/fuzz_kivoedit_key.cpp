// Opens a fuzzed key through KivoEdit's engine and reads every text, cell and title line.
#include <cstdint>

#include "tests/fuzz/EditorKey.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kivoedit::TEngKivoKey engine;
    editorkey::OpenAndRead(fuzzinput::SplitParts(data, size, 5), engine);
    engine.CloseKey();
    return 0;
}
