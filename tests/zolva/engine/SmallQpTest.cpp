// The refinement's small linear systems and quadratic steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zolva/engine/DenseSolve.h"
#include "zolva/engine/SmallQp.h"

namespace zolva {

namespace {

// The first row's zero on the diagonal forces a row swap: [0 1; 1 0]x = (2, 3) gives x = (3, 2).
TEST(DenseSolve, PivotsPastZerosAndRefusesSingularSystems)
{
    DenseMatrix swapped{};
    swapped[0] = {0, 1};
    swapped[1] = {1, 0};
    const std::optional<DenseVector> x = SolveDense(2, swapped, {2, 3});
    ASSERT_TRUE(x.has_value());
    EXPECT_EQ((*x)[0], 3);
    EXPECT_EQ((*x)[1], 2);

    // The second row is twice the first, so no unique solution exists.
    DenseMatrix singular{};
    singular[0] = {1, 2};
    singular[1] = {2, 4};
    EXPECT_FALSE(SolveDense(2, singular, {1, 2}).has_value());
    // An all-zero matrix is refused as well.
    EXPECT_FALSE(SolveDense(2, DenseMatrix{}, {1, 2}).has_value());
}

// The cases bear out the model minimise ½dᵀBd + gᵀd with a·d ≤ b for each row, where B d + g + Σλa
// = 0.
TEST(SmallQp, FindsTheMinimumWhereTheRowsHoldItAndTheirMultipliers)
{
    struct Case {
        std::string what;
        SmallMatrix B;
        SmallVector g;
        std::vector<QpRow> rows;
        SmallVector d;
        std::vector<Extended> multipliers;  // empty: not unique
    };
    SmallMatrix identity{};
    // With B the identity the free step is d = -g = (2, 4).
    identity[0][0] = identity[1][1] = 1;
    SmallMatrix stretched{};
    // A diagonal of (4, 1) with g = (-4, -1) gives d = (4/4, 1/1) = (1, 1).
    stretched[0][0] = 4;
    stretched[1][1] = 1;
    // In the slanted case d = (2-λ, 4-λ) and d0 + d1 = 0 give λ = 3 and d = (-1, 1).
    const Case cases[] = {
        {"no rows", identity, {-2, -4}, {}, {2, 4}, {}},
        {"curvature", stretched, {-4, -1}, {}, {1, 1}, {}},
        {"a row far away", identity, {-2, -4}, {{{0, 1}, 10}}, {2, 4}, {0}},
        {"one row holds", identity, {-2, -4}, {{{1, 0}, 1}}, {1, 4}, {1}},
        {"a corner", identity, {-2, -4}, {{{1, 0}, 1}, {{0, 1}, 1}}, {1, 1}, {1, 3}},
        {"a slanted row through the start", identity, {-2, -4}, {{{1, 1}, 0}}, {-1, 1}, {3}},
        {"a second row that the first keeps met",
         identity,
         {-2, -4},
         {{{1, 1}, 0}, {{1, 0}, 5}},
         {-1, 1},
         {3, 0}},
        {"three rows through one corner",
         identity,
         {-2, -4},
         {{{1, 0}, 1}, {{0, 1}, 1}, {{1, 1}, 2}},
         {1, 1},
         {}},
    };
    for (const Case& k : cases) {
        const QpStep step = SolveSmallQp(2, k.B, k.g, k.rows);
        EXPECT_NEAR(step.d[0], k.d[0], 1E-15L) << k.what;
        EXPECT_NEAR(step.d[1], k.d[1], 1E-15L) << k.what;
        // Cases with an empty list, where the multipliers are not unique, check only d.
        for (std::size_t r = 0; r < k.multipliers.size(); ++r) {
            EXPECT_NEAR(step.multipliers[r], k.multipliers[r], 1E-15L) << k.what << " " << r;
            // A row counts as active exactly when its multiplier is positive; a slack row has
            // multiplier 0.
            EXPECT_EQ(step.active[r], k.multipliers[r] > 0) << k.what << " " << r;
        }
    }
}

}  // namespace

}  // namespace zolva
