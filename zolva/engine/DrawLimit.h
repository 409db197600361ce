#pragma once
// Testing a uniform draw against a probability without leaving integers. A draw of the program's
// generator is its new seed times 2^-32, so "draw < p" holds exactly when the new seed lies below
// ceil(p × 2^32): comparing the seed with that limit gives the answer of the Extended comparison.
// Inline, so that a loop of draws keeps the generator's seed in a register.
#include <cstdint>
#include <cstring>

#include "platform/Extended.h"
#include "platform/Random.h"

namespace zolva {

// The limit of "draw < p": 0 for p <= 0 (never), 2^32 for p > 1 - 2^-32 (always).
inline std::uint64_t drawLimit(Extended p)
{
    constexpr std::uint64_t always = std::uint64_t{1} << 32;
    if (!(p > 0))
        return 0;
    if (p >= 1)
        return always;
    // The x87 format: a 64-bit mantissa with its leading bit explicit, then a 15-bit biased
    // exponent; p = mantissa × 2^(exponent - 16383 - 63).
    unsigned char bytes[10];
    std::memcpy(bytes, &p, sizeof bytes);
    std::uint64_t mantissa;
    std::memcpy(&mantissa, bytes, sizeof mantissa);
    const int exponent = (bytes[8] | bytes[9] << 8) & 0x7FFF;
    // p × 2^32 = mantissa × 2^-shift with shift > 32 since p < 1; its ceiling, read from the bits
    // without rounding through the FPU.
    const int shift = 16383 + 63 - 32 - exponent;
    if (shift >= 64)
        return 1;
    const std::uint64_t whole = mantissa >> shift;
    const bool fraction = (mantissa & ((std::uint64_t{1} << shift) - 1)) != 0;
    return whole + (fraction ? 1 : 0);
}

// Draws once and tells whether the draw lies below the probability of `limit`.
inline bool drawsBelow(Random& random, std::uint64_t limit)
{
    random.nextReal();
    return random.seed() < limit;
}

}  // namespace zolva
