#pragma once

#include <string>

#include "keyformat/IndexFile.h"

// Promises of the shared readers that every fuzz target checks on what it reads.
namespace textchecks {

// A key text decodes to valid UTF-8 that encodes back to the same bytes.
void CheckShownText(const std::string& bytes);

// A taxon text splits into parts that put back together give the text, with each part free
// of the separators that end it.
void CheckTaxonSplit(const std::string& text);

// Lines hold no line break.
void CheckLines(const std::string& text);

// An index definition stays within its limits and refers only to states of the key.
void CheckIndex(const keyformat::IndexDefinition& index, int stateCount);

}  // namespace textchecks
