#include "ChromosomeCode.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "FloatFaults.h"

namespace {

// Levels of up to this many genes fit in an unsigned 64-bit integer and in Extended's mantissa.
constexpr int IntegerLevelGenes = 64;

Extended powerOfTwo(int exponent)
{
    return std::ldexp(Extended{1}, exponent);
}

// 2^G - 1, the divisor of decoding and the factor of encoding (rounds to 2^G above 64 genes).
Extended topLevel(int nofGen)
{
    return powerOfTwo(nofGen) - 1;
}

// The highest level that G digits can hold in Extended: 2^G - 1 up to 64 genes, 2^G less one
// unit of Extended's last place above.
Extended highestLevel(int nofGen)
{
    return std::min(topLevel(nofGen), std::nextafter(powerOfTwo(nofGen), Extended{0}));
}

} // namespace

Extended DecodeLevel(const TGeneString& genes, int nofGen)
{
    std::uint8_t digit = 0;
    if (nofGen <= IntegerLevelGenes) {
        std::uint64_t level = 0;
        for (int b = 0; b < nofGen; ++b) {
            digit = b == 0 ? genes[0] : static_cast<std::uint8_t>(digit == genes[b]);
            level = (level << 1) | digit;
        }
        return static_cast<Extended>(level);
    }
    Extended level = 0;
    for (int b = 0; b < nofGen; ++b) {
        digit = b == 0 ? genes[0] : static_cast<std::uint8_t>(digit == genes[b]);
        if (digit == 1)
            level = powerOfTwo(nofGen - 1 - b) + level;
    }
    return level;
}

void EncodeLevel(Extended level, int nofGen, TGeneString& genes)
{
    level = std::clamp(level, Extended{0}, highestLevel(nofGen));
    std::uint8_t previousDigit = 0;
    for (int b = 0; b < nofGen; ++b) {
        const Extended weight = powerOfTwo(nofGen - 1 - b);
        const Extended d = std::trunc(level / weight);
        const std::uint8_t digit = d == 1 ? 1 : 0;
        level -= weight * d;
        genes[b] = b == 0 ? digit : static_cast<std::uint8_t>(previousDigit == digit);
        previousDigit = digit;
    }
}

Extended DecodeValue(const TGeneString& genes, int nofGen, Extended minVal, Extended maxVal)
{
    const Extended level = DecodeLevel(genes, nofGen);
    // 0 genes divide 0 by 0: the check raises the invalid operation.
    return fp::checked(level / topLevel(nofGen) * (maxVal - minVal) + minVal, "decoding");
}

void DecodeToVal(const TChromosome& chromosome, TUkwValues& values, const RunConditions& c)
{
    for (int u = 0; u < c.NofUkw; ++u)
        values[u] = DecodeValue(chromosome[u], c.NofGen, c.MinVal[u], c.MaxVal[u]);
}

void EncodeFrVal(TChromosome& chromosome, const TUkwValues& values, const RunConditions& c)
{
    const Extended top = topLevel(c.NofGen);
    for (int u = 0; u < c.NofUkw; ++u) {
        Extended level = 0;
        if (c.MaxVal[u] != c.MinVal[u]) {
            const Extended share =
                fp::divide(values[u] - c.MinVal[u], c.MaxVal[u] - c.MinVal[u], "encoding");
            level = std::trunc(fp::checked(top * share, "encoding"));
        }
        EncodeLevel(level, c.NofGen, chromosome[u]);
    }
}
