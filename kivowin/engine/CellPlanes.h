#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "keyformat/KeyReader.h"

namespace Util {

// The "+" cells, the "-" cells and the "+" or "*" cells of every state as three bit sets over
// the taxa (a bit a cell in each, 64 taxa to a word), made in one sequential pass over the data
// records when a key is opened. A count over the taxa then costs a few words a state instead of a
// pass over its cells. States whose records the data file lacks are not held (Holds is false):
// their cells are read, and fail, as before.
class CellPlanes {
public:
    // Made from the data records read in; `reader` has its three files open.
    void Build(const keyformat::KeyReader& reader);
    void Clear();

    std::size_t Words() const { return words_; }
    bool Holds(int state) const { return state >= 0 && state < heldStates_; }
    const std::uint64_t* Present(int state) const {
        return &present_[static_cast<std::size_t>(state) * words_];
    }
    const std::uint64_t* Absent(int state) const {
        return &absent_[static_cast<std::size_t>(state) * words_];
    }
    // The taxa that show the state: present or both.
    const std::uint64_t* Shown(int state) const {
        return &shown_[static_cast<std::size_t>(state) * words_];
    }

private:
    std::size_t words_ = 0;
    int heldStates_ = 0;
    std::vector<std::uint64_t> present_, absent_, shown_;
};

// The taxa whose bit is set in both `a` and `b` (`words` words each).
int CountBoth(const std::uint64_t* a, const std::uint64_t* b, std::size_t words);

}  // namespace Util
