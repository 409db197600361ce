// The held-out rows: how many, which ones for a seed, and every row equally likely.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "trelo/table/HeldOutSplit.h"

namespace trelo {

namespace {

std::vector<std::size_t> heldRows(const std::vector<bool>& held)
{
    std::vector<std::size_t> rows;
    for (std::size_t r = 0; r < held.size(); ++r)
        if (held[r])
            rows.push_back(r);
    return rows;
}

TEST(TreloHeldOutSplit, HoldsOutTheRoundedShare)
{
    struct Case {
        std::size_t rows;
        Extended share;
        std::size_t count;
    };
    for (const Case& c : {Case{150, 0.2L, 30}, Case{10, 0.25L, 3}, Case{10, 0.24L, 2},
                          Case{3, 0.5L, 2}, Case{1, 0.4L, 0}, Case{0, 0.5L, 0}}) {
        EXPECT_EQ(heldOutCount(c.rows, c.share), c.count) << c.rows << " " << double(c.share);
        Random random;
        random.setSeed(99);
        const std::vector<bool> held = drawHeldOut(c.rows, c.share, random);
        EXPECT_EQ(held.size(), c.rows);
        EXPECT_EQ(heldRows(held).size(), c.count);
    }
}

// The validation rows are the rows that a draw over the rows left would hold out, mapped back to
// the table's row numbers; a held-out row is never one.
// The generator draws below 2^32: a larger table is refused before anything is allocated, never
// drawn from a narrowed count.
TEST(TreloHeldOutSplit, MoreRowsThanTheGeneratorDrawsAreRefused)
{
    Random random;
    random.setSeed(1);
    EXPECT_THROW(drawHeldOut(std::size_t{UINT32_MAX} + 1, 0.5L, random), std::length_error);
}

TEST(TreloHeldOutSplit, ValidationRowsComeFromTheRowsLeft)
{
    const std::vector<bool> held = {false, true, false, false, true, false, false, false};
    const std::vector<std::size_t> left = {0, 2, 3, 5, 6, 7};
    Random random, draws;
    random.setSeed(11);
    draws.setSeed(11);
    const std::vector<bool> validation = drawValidation(held, 0.5L, random);
    std::vector<std::size_t> expected;
    for (const std::size_t n : heldRows(drawHeldOut(left.size(), 0.5L, draws)))
        expected.push_back(left[n]);
    EXPECT_EQ(heldRows(validation), expected);
    EXPECT_EQ(expected.size(), 3u);
    EXPECT_EQ(random.seed(), draws.seed());
    random.setSeed(11);
    EXPECT_EQ(heldRows(drawValidation(held, 0, random)), std::vector<std::size_t>{});
    EXPECT_EQ(random.seed(), 11u);  // no share, no draw
}

TEST(TreloHeldOutSplit, TheSeedRepeatsTheRows)
{
    Random random;
    random.setSeed(7);
    const std::vector<bool> first = drawHeldOut(10, 0.3L, random);
    const std::uint32_t after = random.seed();
    random.setSeed(7);
    EXPECT_EQ(drawHeldOut(10, 0.3L, random), first);
    EXPECT_EQ(random.seed(), after);  // one draw per held-out row
    // The rows that seed 7 holds out: draws below 10, 9 and 8 swapped into the front.
    Random draws;
    draws.setSeed(7);
    std::vector<std::size_t> order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<std::size_t> expected;
    for (std::size_t i = 0; i < 3; ++i) {
        std::swap(order[i], order[i + draws.nextBelow(static_cast<std::uint32_t>(10 - i))]);
        expected.push_back(order[i]);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(heldRows(first), expected);
    random.setSeed(8);
    EXPECT_NE(drawHeldOut(10, 0.3L, random), first);
}

// Over many seeds every row is held out about as often as any other: the last row too.
TEST(TreloHeldOutSplit, EveryRowEquallyLikely)
{
    constexpr int Draws = 4000;
    std::vector<int> times(8, 0);
    Random random;
    random.setSeed(1);
    for (int n = 0; n < Draws; ++n) {
        const std::vector<bool> held = drawHeldOut(8, 0.25L, random);
        for (std::size_t r = 0; r < held.size(); ++r)
            times[r] += held[r] ? 1 : 0;
    }
    for (std::size_t r = 0; r < times.size(); ++r)  // expected 1000 each
        EXPECT_NEAR(times[r], Draws / 4.0, 120) << "row " << r;
}

}  // namespace

}  // namespace trelo
