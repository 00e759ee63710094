#include "kivowin/ui/IndexEntries.h"

namespace IndexEntries {
namespace {
keyformat::IndexDefinition current;
}

void Store(keyformat::IndexDefinition definition) {
    current = std::move(definition);
}

void Clear() {
    current = keyformat::IndexDefinition();
}

const keyformat::IndexEntry* Entry(int number) {
    if (number < 0 || number >= static_cast<int>(current.entries.size())) return nullptr;
    return &current.entries[static_cast<std::size_t>(number)];
}

}  // namespace IndexEntries
