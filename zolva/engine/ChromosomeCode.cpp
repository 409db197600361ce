#include "zolva/engine/ChromosomeCode.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/FloatFaults.h"

namespace zolva {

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
    if (nofGen >= 1 && nofGen <= IntegerLevelGenes)
        return static_cast<Extended>(~std::uint64_t{0} >> (IntegerLevelGenes - nofGen));
    return powerOfTwo(nofGen) - 1;
}

// Genes b..b+7 as the bits of a byte, gene b the most significant. Multiplying the eight bytes,
// each 0 or 1, by this constant gathers them into the top byte without carries into it.
std::uint64_t eightGenes(const TGeneString& genes, int b)
{
    std::uint64_t bytes;
    std::memcpy(&bytes, genes.data() + b, sizeof bytes);
    static_assert(std::endian::native == std::endian::little);
    return ((bytes & 0x0101010101010101ull) * 0x8040201008040201ull) >> 56;
}

// The digits of a string of up to 64 genes, packed most significant first. Digit b is the
// exclusive or of genes 0..b, inverted when b is odd.
std::uint64_t packedDigits(const TGeneString& genes, int nofGen)
{
    std::uint64_t bits = 0;
    for (int b = 0; b < nofGen; b += 8)
        bits = (bits << 8) | eightGenes(genes, b);
    bits >>= (8 - nofGen % 8) % 8;  // drops the positions read beyond the string
    for (int shift = 1; shift < IntegerLevelGenes; shift <<= 1)
        bits ^= bits >> shift;
    // Bit p holds digit G - 1 - p: the odd digits are the bits whose parity differs from G - 1's.
    const std::uint64_t odd = (nofGen - 1) % 2 == 0 ? 0xAAAAAAAAAAAAAAAAull : 0x5555555555555555ull;
    const std::uint64_t used = ~std::uint64_t{0} >> (IntegerLevelGenes - nofGen);
    return (bits ^ odd) & used;
}

// The highest level that G digits can hold in Extended: 2^G - 1 up to 64 genes, 2^G less one
// unit of Extended's last place above.
Extended highestLevel(int nofGen)
{
    return std::min(topLevel(nofGen), std::nextafter(powerOfTwo(nofGen), Extended{0}));
}

}  // namespace

Extended DecodeLevel(const TGeneString& genes, int nofGen)
{
    if (nofGen < 1)
        return 0;
    if (nofGen <= IntegerLevelGenes)
        return static_cast<Extended>(packedDigits(genes, nofGen));
    std::uint8_t digit = 0;
    Extended level = 0;
    Extended weight = powerOfTwo(nofGen - 1);
    for (int b = 0; b < nofGen; ++b, weight *= 0.5L) {
        digit = b == 0 ? genes[0] : static_cast<std::uint8_t>(digit == genes[b]);
        if (digit == 1)
            level = weight + level;
    }
    return level;
}

void EncodeLevel(Extended level, int nofGen, TGeneString& genes)
{
    level = std::clamp(level, Extended{0}, highestLevel(nofGen));
    std::uint8_t previousDigit = 0;
    const auto writeGene = [&](int b, std::uint8_t digit) {
        genes[b] = b == 0 ? digit : static_cast<std::uint8_t>(previousDigit == digit);
        previousDigit = digit;
    };
    if (nofGen <= IntegerLevelGenes) {
        const auto n = static_cast<std::uint64_t>(level);
        for (int b = 0; b < nofGen; ++b)
            writeGene(b, static_cast<std::uint8_t>((n >> (nofGen - 1 - b)) & 1));
        return;
    }
    Extended weight = powerOfTwo(nofGen - 1);
    for (int b = 0; b < nofGen; ++b, weight *= 0.5L) {
        const Extended d = std::trunc(level / weight);
        level -= weight * d;
        writeGene(b, d == 1 ? 1 : 0);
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

}  // namespace zolva
