#pragma once

#include <cstdint>
#include <string>

#include "keyformat/KeyWriter.h"
#include "keyformat/NumericValue.h"

namespace keygen {

struct KeySpec {
    int taxa = 10;
    int states = 10;
    bool longNames = true;  // the editor's layout; false writes 40-byte taxon records
    std::uint32_t seed = 1;
    bool withIndex = false;    // also write an index file grouping the states
    int statesPerButton = 10;  // in that index: 10 makes 120 buttons of 1200 states, 6 makes 200
    int numeric = 0;           // numeric characters, written as NAME.num when there are any
};

// A random key: taxon "Taxon n/common n", state "State n", cells drawn from + - * ? with
// mostly + and -, deterministic for a seed.
keyformat::KeyContent MakeKeyContent(const KeySpec& spec, std::string& cellsOut);

// Random numeric characters for the key: "Measure n", integer and real in turn, each taxon's
// value a number or a range, sometimes with extremes or a second range, some unknown or
// inapplicable; deterministic for a seed, and drawn apart from the cells, which stay the same.
keyformat::NumericData MakeNumericData(const KeySpec& spec);

// Writes the key set folder/name.des .tax .chr .dat (and .ind and .num when asked).
void GenerateKey(const std::string& folder, const std::string& name, const KeySpec& spec);

}  // namespace keygen
