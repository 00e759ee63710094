#pragma once

#include "keyformat/IndexFile.h"

// The entries of the key's index, as the Index window last read them. They outlive that
// window so that an open Subset window can still reload its entry after the Index window has
// been closed.
namespace IndexEntries {

void Store(keyformat::IndexDefinition definition);
void Clear();
// The entry of that number, or nullptr.
const keyformat::IndexEntry* Entry(int number);
// The caption of the window that lists entry `number`'s states; "" for no such entry.
std::string Caption(int number);

}  // namespace IndexEntries
