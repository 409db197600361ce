#include "DrawLimit.h"

#include <cstring>

namespace {

// The x87 format: a 64-bit mantissa with its leading bit explicit, then a 15-bit biased exponent.
// A positive finite value is mantissa × 2^(exponent - ExponentOffset).
constexpr int ExponentOffset = 16383 + 63;

} // namespace

std::uint64_t drawLimit(Extended p)
{
    constexpr std::uint64_t always = std::uint64_t{1} << 32;
    if (!(p > 0))
        return 0;
    if (p >= 1)
        return always;
    unsigned char bytes[10];
    std::memcpy(bytes, &p, sizeof bytes);
    std::uint64_t mantissa;
    std::memcpy(&mantissa, bytes, sizeof mantissa);
    const int exponent = (bytes[8] | bytes[9] << 8) & 0x7FFF;
    // p × 2^32 = mantissa × 2^-shift with shift > 32 since p < 1; its ceiling, read from the bits
    // without rounding through the FPU.
    const int shift = ExponentOffset - 32 - exponent;
    if (shift >= 64)
        return 1;
    const std::uint64_t whole = mantissa >> shift;
    const bool fraction = (mantissa & ((std::uint64_t{1} << shift) - 1)) != 0;
    return whole + (fraction ? 1 : 0);
}
