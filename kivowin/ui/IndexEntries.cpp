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

std::string Caption(int number) {
    const keyformat::IndexEntry* entry = Entry(number);
    return entry == nullptr ? std::string() : current.CaptionOf(*entry);
}

const keyformat::IndexEntry* Entry(int number) {
    if (number < 0 || number >= static_cast<int>(current.entries.size())) return nullptr;
    return &current.entries[static_cast<std::size_t>(number)];
}

}  // namespace IndexEntries
