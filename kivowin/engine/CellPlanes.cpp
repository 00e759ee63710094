#include "kivowin/engine/CellPlanes.h"

#include <algorithm>
#include <cstring>

namespace Util {

void CellPlanes::Clear() {
    words_ = 0;
    heldStates_ = 0;
    present_.clear();
    present_.shrink_to_fit();
    absent_.clear();
    absent_.shrink_to_fit();
    shown_.clear();
    shown_.shrink_to_fit();
}

namespace {

constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
constexpr std::uint64_t kOnes = 0x0101010101010101ULL;

// One bit for each of the 8 bytes of `bytes` that equals `code`, byte 0 in bit 0.
std::uint8_t BytesEqual(std::uint64_t bytes, char code) {
    const std::uint64_t v = bytes ^ (kOnes * static_cast<unsigned char>(code));
    // The high bit of each byte of `zero` is set exactly where `v` has a zero byte.
    const std::uint64_t zero = ~(((v & kLow7) + kLow7) | v | kLow7);
    return static_cast<std::uint8_t>(((zero >> 7) * 0x0102040810204080ULL) >> 56);
}

// Bits of the `n` (at most 64) cells from `cells` that are `code`.
std::uint64_t CellWord(const char* cells, int n, char code) {
    std::uint64_t word = 0;
    int u = 0;
    for (; u + 8 <= n; u += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, cells + u, sizeof bytes);
        word |= static_cast<std::uint64_t>(BytesEqual(bytes, code)) << u;
    }
    for (; u < n; ++u) word |= static_cast<std::uint64_t>(cells[u] == code) << u;
    return word;
}

}  // namespace

void CellPlanes::Build(const keyformat::KeyReader& reader) {
    Clear();
    const int taxa = reader.TaxonCount();
    const int perState = reader.RecordsPerState();
    words_ = (static_cast<std::size_t>(std::max(taxa, 0)) + 63) / 64;
    if (words_ == 0 || perState <= 0) return;  // a key without taxa holds no cells
    const long long loaded = reader.Data().loadedRecords();
    heldStates_ = static_cast<int>(std::min<long long>(reader.StateCount(), loaded / perState));
    present_.assign(static_cast<std::size_t>(heldStates_) * words_, 0);
    absent_.assign(static_cast<std::size_t>(heldStates_) * words_, 0);
    shown_.assign(static_cast<std::size_t>(heldStates_) * words_, 0);
    if (heldStates_ == 0) return;
    // The records of a state lie one after another, so the whole pass reads the file in order.
    const char* data = reader.Data().RecordData(0);
    const std::size_t stateBytes = static_cast<std::size_t>(perState) * keyformat::kTaxaPerRecord;
    for (int s = 0; s < heldStates_; ++s) {
        const char* cells = data + static_cast<std::size_t>(s) * stateBytes;
        std::uint64_t* plus = &present_[static_cast<std::size_t>(s) * words_];
        std::uint64_t* minus = &absent_[static_cast<std::size_t>(s) * words_];
        std::uint64_t* either = &shown_[static_cast<std::size_t>(s) * words_];
        for (int t = 0; t < taxa; t += 64) {
            const int n = std::min(64, taxa - t);
            plus[t / 64] = CellWord(cells + t, n, keyformat::kCodePresent);
            minus[t / 64] = CellWord(cells + t, n, keyformat::kCodeAbsent);
            either[t / 64] = plus[t / 64] | CellWord(cells + t, n, keyformat::kCodeBoth);
        }
    }
}

// Built for the processor's popcount instruction where it has one.
[[gnu::target_clones("popcnt", "default")]] int CountBoth(const std::uint64_t* a,
                                                          const std::uint64_t* b,
                                                          std::size_t words) {
    int count = 0;
    for (std::size_t w = 0; w < words; ++w) count += __builtin_popcountll(a[w] & b[w]);
    return count;
}

}  // namespace Util
