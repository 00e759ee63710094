#pragma once

// The gauge of the rearrangement: round(counter * 100 / (8 * taxa)), halves rounded to the
// even neighbour. Reading a taxon adds 7 to the counter and writing one adds 1, so the bar
// shows seven eighths for reading and one eighth for writing.
inline int GaugePercent(long long counter, long long taxa) {
    if (taxa <= 0) return 0;
    const long long numerator = counter * 100;
    const long long denominator = 8 * taxa;
    long long quotient = numerator / denominator;
    const long long twiceRemainder = 2 * (numerator % denominator);
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0)) {
        ++quotient;
    }
    return static_cast<int>(quotient);
}
