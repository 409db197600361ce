/*
 * Checks a 32-bit linear congruential generator: each draw replaces the seed with seed × 134775813
 * + 1 modulo 2^32. nextReal returns the new seed divided by 2^32, and nextBelow(n) returns the
 * upper half of the 64-bit product of the seed and n. Reseeding takes a seed from a replaceable
 * source unless a one-shot fixed seed is pending, and lastReseed keeps the seed that the latest
 * reseed set.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"

TEST(Random, FollowsTheLinearCongruentialSequence)
{
    Random random;
    random.setSeed(0);
    // From seed 0 the step gives 0 × 134775813 + 1 = 1, so the draw is 1/2^32.
    EXPECT_EQ(random.nextReal(), 1.0L / 4294967296.0L);  // seed 1
    EXPECT_EQ(random.seed(), 1u);
    random.nextReal();
    EXPECT_EQ(random.seed(), 134775814u);
    random.setSeed(0xFFFFFFFFu);
    random.nextReal();
    // The product wraps modulo 2^32.
    EXPECT_EQ(random.seed(), static_cast<std::uint32_t>(0xFFFFFFFFull * 134775813ull + 1));
}

TEST(Random, IntegerDrawIsTheUpperHalfOfTheProduct)
{
    Random random;
    random.setSeed(0x7FFFFFFFu);
    const std::uint32_t next = 0x7FFFFFFFu * 134775813u + 1u;
    EXPECT_EQ(random.nextBelow(10), static_cast<std::uint32_t>((std::uint64_t{next} * 10) >> 32));
    // A bound of 0 makes the product 0.
    EXPECT_EQ(random.nextBelow(0), 0u);
    for (int i = 0; i < 1000; ++i)
        EXPECT_LT(random.nextBelow(7), 7u);
}

TEST(Random, ReseedingUsesTheReplaceableSource)
{
    Random random;
    random.setSeedSource([] { return 1234u; });
    random.reseed();
    EXPECT_EQ(random.seed(), 1234u);
}

TEST(Random, RemembersTheSeedOfTheLatestReseedWithoutChangingTheDraws)
{
    Random clock, fixed;
    clock.reseed();
    const std::uint32_t start = clock.lastReseed();
    EXPECT_EQ(clock.seed(), start);
    fixed.setSeed(start);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(clock.nextBelow(1000), fixed.nextBelow(1000));
    clock.setSeed(99);
    EXPECT_EQ(clock.lastReseed(), start);  // draws and setSeed leave it

    clock.setSeedSource([] { return 77u; });
    clock.reseed();
    EXPECT_EQ(clock.lastReseed(), 77u);
}

// A fixed seed serves the next reseed only; the source serves the ones after it.
TEST(Random, AFixedSeedServesTheNextReseedOnly)
{
    Random random;
    unsigned calls = 0;
    random.setSeedSource([&calls] { return 500u + calls++; });
    random.fixNextReseed(42u);
    random.reseed();
    EXPECT_EQ(random.seed(), 42u);
    EXPECT_EQ(random.lastReseed(), 42u);
    EXPECT_EQ(calls, 0u);
    random.reseed();
    EXPECT_EQ(random.seed(), 500u);
    random.fixNextReseed(7u);
    random.fixNextReseed(std::nullopt);  // withdrawn before it served
    random.reseed();
    EXPECT_EQ(random.seed(), 501u);
}
