/*
 * Tests the coding between gene strings and unknown values. DecodeLevel turns the first nofGen
 * genes into a level, and EncodeLevel writes a level back into genes. DecodeToVal and EncodeFrVal
 * add scaling between a level and a value in each unknown's MinVal..MaxVal range, for NofUkw
 * unknowns. The expected levels are taken as given and are not the plain binary reading of the
 * genes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/Errors.h"
#include "zolva/engine/ChromosomeCode.h"

namespace zolva {

namespace {

// Sets the leading positions from the list in order and leaves the rest zero; the list must fit in
// a TGeneString, as nothing checks its length.
TGeneString genesOf(std::initializer_list<int> bits)
{
    TGeneString genes{};
    int b = 0;
    for (int bit : bits)
        genes[b++] = static_cast<std::uint8_t>(bit);
    return genes;
}

// Only slot 0 of the bounds is set, so every test codes a single unknown.
RunConditions oneUnknown(int nofGen, Extended minVal, Extended maxVal)
{
    RunConditions c;
    c.NofUkw = 1;
    c.NofGen = nofGen;
    c.MinVal[0] = minVal;
    c.MaxVal[0] = maxVal;
    return c;
}

TEST(ChromosomeCode, DecodesThroughTheChain)
{
    struct Case {
        int nofGen;
        Extended minVal, maxVal;
        TGeneString genes;
        Extended level, value;
    };
    // Each value is level / (2^nofGen - 1) * (max - min) + min. For example, one gene at level 1
    // in -3..4 gives 1/1*7 - 3 = 4, and level 8 of 4 genes in -1..1 gives 8/15*2 - 1.
    const Case cases[] = {
        {3, 0, 7, genesOf({1, 0, 0}), 5, 5},
        {3, 0, 7, genesOf({0, 0, 0}), 2, 2},
        {3, 0, 7, genesOf({0, 1, 1}), 0, 0},
        {3, 0, 7, genesOf({1, 1, 1}), 7, 7},
        {1, -3, 4, genesOf({0}), 0, -3},
        {1, -3, 4, genesOf({1}), 1, 4},
        {4, -1, 1, genesOf({1, 1, 1, 1}), 15, 1},
        {4, -1, 1, genesOf({0, 1, 1, 1}), 0, -1},
        {4, -1, 1, genesOf({1, 0, 1, 1}), 8, Extended{8} / 15 * 2 + -1},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(DecodeLevel(k.genes, k.nofGen), k.level);
        TChromosome chromosome{};
        chromosome[0] = k.genes;
        TUkwValues values{};
        values[1] = 42;  // slots beyond NofUkw stay as they are
        DecodeToVal(chromosome, values, oneUnknown(k.nofGen, k.minVal, k.maxVal));
        EXPECT_EQ(values[0], k.value);
        EXPECT_EQ(values[1], 42);
    }
}

TEST(ChromosomeCode, EncodesTheHighestLevelNotAboveTheValue)
{
    struct Case {
        Extended value;
        TGeneString genes;
    };
    // Encoding picks the highest level whose value does not exceed the input. In 0..7 with 3
    // genes, 5.9 falls to level 5, and 7.5 stays at the top level 7.
    const Case
        cases
            [] =
                {
                    {5.0L, genesOf({1, 0, 0})}, {5.9L, genesOf({1, 0, 0})},
                    {7.0L, genesOf({1, 1, 1})}, {0.0L, genesOf({0, 1, 1})},
                    {7.5L, genesOf({1, 1, 1})},  // above the upper bound: the highest level
                };
    for (const Case& k : cases) {
        TChromosome chromosome{};
        // Marks the position just past the string to show that encoding writes only the first
        // NofGen positions.
        chromosome[0][3] = 1;  // beyond NofGen: left unchanged
        EncodeFrVal(chromosome, TUkwValues{k.value}, oneUnknown(3, 0, 7));
        EXPECT_EQ(chromosome[0], [&] {
            auto g = k.genes;
            g[3] = 1;
            return g;
        }()) << k.value;
    }
}

TEST(ChromosomeCode, EqualBoundsEncodeLevelZero)
{
    TChromosome chromosome{};
    // With a zero-width range the only level used is 0, and decoding it returns the bound itself.
    const RunConditions c = oneUnknown(4, 2.5L, 2.5L);
    EncodeFrVal(chromosome, TUkwValues{2.5L}, c);
    EXPECT_EQ(DecodeLevel(chromosome[0], 4), 0);
    TUkwValues values{};
    DecodeToVal(chromosome, values, c);
    EXPECT_EQ(values[0], 2.5L);
}

TEST(ChromosomeCode, EveryShortGeneStringSurvivesTheRoundTrip)
{
    for (int nofGen = 1; nofGen <= 10; ++nofGen) {
        for (unsigned bits = 0; bits < (1u << nofGen); ++bits) {
            TGeneString genes{};
            for (int b = 0; b < nofGen; ++b)
                genes[b] = (bits >> (nofGen - 1 - b)) & 1u;
            TGeneString again{};
            EncodeLevel(DecodeLevel(genes, nofGen), nofGen, again);
            ASSERT_EQ(again, genes) << nofGen << " genes, pattern " << bits;
            // Positions beyond the string do not count.
            TGeneString tail = genes;
            // Ones written past the string must not change the level.
            std::fill_n(tail.begin() + nofGen, 8, std::uint8_t{1});
            ASSERT_EQ(DecodeLevel(tail, nofGen), DecodeLevel(genes, nofGen)) << nofGen;
        }
    }
}

TEST(ChromosomeCode, LongStringsKeepTheirLevel)
{
    // Alternating and all-one digit patterns stress the widest levels.
    for (int nofGen : {31, 32, 63, 64, 65, 100}) {
        for (int pattern = 0; pattern < 3; ++pattern) {
            TGeneString genes{};
            for (int b = 0; b < nofGen; ++b)
                genes[b] = pattern == 0 ? 1 : pattern == 1 ? b % 2 : (b * 7 + 3) % 5 < 2;
            const Extended level = DecodeLevel(genes, nofGen);
            TGeneString again{};
            EncodeLevel(level, nofGen, again);
            if (nofGen <= 64) {
                EXPECT_EQ(again, genes) << nofGen;
            } else {
                // Above 64 genes the level is summed in Extended: back up to rounding.
                const Extended back = DecodeLevel(again, nofGen);
                // The tolerance is relative: the level scaled by 2^-63.
                EXPECT_LE(std::fabs(back - level), std::ldexp(level, -63)) << nofGen;
            }
        }
    }
    // 64 ones through the chain is the top level 2^64 - 1, exactly.
    TGeneString genes{};
    genes.fill(1);
    EXPECT_EQ(DecodeLevel(genes, 64), std::ldexp(Extended{1}, 64) - 1);
}

TEST(ChromosomeCode, EncodedValuesDecodeToTheirLevelForLongStrings)
{
    for (int nofGen : {40, 64, 100}) {
        const RunConditions c = oneUnknown(nofGen, -2, 3);
        for (Extended value : {-2.0L, 0.123456789L, 2.999L, 3.0L}) {
            TChromosome chromosome{};
            EncodeFrVal(chromosome, TUkwValues{value}, c);
            TUkwValues decoded{};
            DecodeToVal(chromosome, decoded, c);
            // Comparison in double to 1e-9, since scaling through the range rounds the value.
            EXPECT_NEAR(static_cast<double>(decoded[0]), static_cast<double>(value), 1e-9)
                << nofGen;
        }
    }
}

TEST(ChromosomeCode, NoGenesIsAnInvalidOperation)
{
    TUkwValues values{};
    // A string of zero genes has no levels to scale over.
    EXPECT_THROW(DecodeToVal(TChromosome{}, values, oneUnknown(0, 0, 1)), InvalidOperation);
}

}  // namespace

}  // namespace zolva
