#include <gtest/gtest.h>

#include "zolva/engine/ConstraintMethods.h"
#include "zolva/engine/GradedPenalty.h"
#include "zolva/expression/Equation.h"

namespace zolva {

namespace {

// A run of one or two unknowns (x, y) with constraint 1 "x" and constraint 2 "y", each in force
// when its right-hand text is given.
struct ConstraintRun {
    ConstraintRun(const std::string& rightHandText1, const std::string& rightHandText2)
        : rightHand1(rightHandText1), rightHand2(rightHandText2)
    {
        conditions.NofUkw = 2;
        conditions.MinVal = {0, 0};
        conditions.MaxVal = {2, 2};
    }

    RunContext context()
    {
        return RunContext{conditions, {1, 2, 0, 0, 0}, method, function, constraints, random};
    }

    static TRpnSet compile()
    {
        TRpnSet rpn;
        std::string text;
        StdToRPlshN("x+y", text, rpn[0]);
        StdToRPlshN("x", text, rpn[1]);
        StdToRPlshN("y", text, rpn[2]);
        return rpn;
    }

    std::string rightHand1, rightHand2;
    ConstraintMethod method = ConstraintMethod::Penalty;
    TRpnSet rpn = compile();
    RunConditions conditions;
    CompiledFormula function{rpn[0]};
    ConstraintSet constraints{
        rpn, {!rightHand1.empty(), !rightHand2.empty()}, {rightHand1, rightHand2}};
    Random random;
};

TEST(ConstraintMethods, PenaltyDividesByTheSquaredViolationAndCaps)
{
    struct Case {
        std::string rightHand1, rightHand2;
        TUkwValues values;
        Extended f, best;
        Extended expected;
        bool penalised;
    };
    const Case cases[] = {
        {"1", "", {1.5L, 0}, 10, 100, 40, true},  // d = -0.5, q = -2
        {"1", "", {1.5L, 0}, 10, 30, 30, true},  // capped at the best value
        {"1", "", {3, 0}, 10, 100, 2.5L, true},  // d = -2, q = -0.5
        {"1", "", {3, 0}, 10, 1, 1, true},
        {"1", "", {1, 0}, 10, -1E100L, 10, false},  // d = 0 satisfies the constraint
        {"1", "1", {1.5L, 3}, 10, 100, 10, true},  // 10 → 40 → 10
        {"1", "1", {1.5L, 3}, 10, 20, 5, true},  // 10 → 40 → capped 20 → 5
        {"", "", {9, 9}, 10, -1E100L, 10, false},  // nothing in force
    };
    for (const Case& k : cases) {
        ConstraintRun run(k.rightHand1, k.rightHand2);
        RunContext context = run.context();
        const Checked<Penalised> penalty = PenaltyFunc(context, k.values, k.f, k.best);
        EXPECT_EQ(penalty.value.value, k.expected) << k.values[0] << " " << k.best;
        EXPECT_EQ(penalty.value.penalised, k.penalised);
        EXPECT_FALSE(penalty.faulty());
    }
}

TEST(ConstraintMethods, DiscardReplacesEveryValueUntilFeasible)
{
    // x < 1 with x in 0..2: x = 1 is replaced (it needs a margin of 1E-15).
    ConstraintRun run("1", "");
    RunContext context = run.context();
    run.random.setSeed(4);
    TUkwValues values{1, 1.5L};
    const Checked<bool> replaced = DiscardGene(context, values);
    EXPECT_TRUE(replaced.value);
    EXPECT_FALSE(replaced.faulty());
    EXPECT_LT(values[0], 1);
    EXPECT_NE(values[1], 1.5L);  // y is redrawn too

    // Feasible values come back unchanged, with no draw.
    const std::uint32_t seed = run.random.seed();
    const TUkwValues feasible = values;
    EXPECT_FALSE(DiscardGene(context, values).value);
    EXPECT_EQ(values, feasible);
    EXPECT_EQ(run.random.seed(), seed);
}

// The discard method counts a point as feasible only 1E-15 below each right-hand value, the
// penalty methods already at it; without a method nothing is in force.
TEST(ConstraintMethods, DiscardNeedsAMarginOf1E15WhereThePenaltiesNeedNone)
{
    struct Case {
        ConstraintMethod method;
        Extended slack1, slack2;
        bool meets;
    };
    const Case cases[] = {
        {ConstraintMethod::Discard, 1E-15L, 1, true},
        {ConstraintMethod::Discard, 0.5E-15L, 1, false},
        {ConstraintMethod::Discard, 1, 0.5E-15L, false},
        {ConstraintMethod::Discard, 0, 1, false},
        {ConstraintMethod::Penalty, 0, 0, true},
        {ConstraintMethod::Graded, 0.5E-15L, 0, true},
        {ConstraintMethod::Penalty, -1E-18L, 1, false},
        {ConstraintMethod::None, -5, -5, true},
    };
    for (const Case& k : cases) {
        ConstraintRun run("1", "1");
        run.method = k.method;
        EXPECT_EQ(MeetsConstraints(run.context(), {k.slack1, k.slack2}), k.meets)
            << static_cast<int>(k.method) << ' ' << static_cast<double>(k.slack1) << ' '
            << static_cast<double>(k.slack2);
    }
    // DiscardGene replaces a point closer than the margin to the right-hand value.
    ConstraintRun run("1", "");
    RunContext context = run.context();
    for (const Extended x : {1 - 0.5E-15L, 1 - 2E-15L}) {
        TUkwValues values{x, 1};
        EXPECT_EQ(DiscardGene(context, values).value, x > 1 - 1E-15L) << static_cast<double>(x);
    }
}

TEST(ConstraintMethods, DiscardGivesUpAfterAThousandChecks)
{
    ConstraintRun run("-5", "");
    RunContext context = run.context();
    run.random.setSeed(4);
    TUkwValues values{1, 1};
    const Checked<bool> replaced = DiscardGene(context, values);
    ASSERT_TRUE(replaced.faulty());
    EXPECT_EQ(replaced.fault->messages, std::vector<std::string>{NoFeasibleSolutionMessage});
    // 1000 replacements of both unknowns.
    Random replay;
    replay.setSeed(4);
    for (int draw = 0; draw < 2000; ++draw)
        replay.nextReal();
    EXPECT_EQ(run.random.seed(), replay.seed());
}

TEST(ConstraintMethods, GradedViolationSumsTheExcessOfEachConstraintInForce)
{
    struct Case {
        std::string rightHand1, rightHand2;
        TUkwValues values;
        Extended violation;
    };
    const Case cases[] = {
        {"1", "1", {1.5L, 0.25L}, 0.5L},  // only x exceeds
        {"1", "1", {1.5L, 1.75L}, 1.25L},  // both exceed: 0.5 + 0.75
        {"1", "1", {1, 1}, 0},  // equality meets, as in the penalty method
        {"1", "", {0.5L, 2}, 0},  // y is not in force
        {"-1", "", {0, 2}, 1},
    };
    for (const Case& k : cases) {
        ConstraintRun run(k.rightHand1, k.rightHand2);
        RunContext context = run.context();
        const Checked<Extended> violation = ConstraintViolation(context, k.values);
        EXPECT_EQ(violation.value, k.violation) << k.values[0] << " " << k.values[1];
        EXPECT_FALSE(violation.faulty());
    }
}

TEST(ConstraintMethods, GradedFitnessRanksFeasibleAboveInfeasibleAndSmallViolationsHigher)
{
    struct Case {
        std::vector<Extended> values, violations, fitness;
    };
    const Case cases[] = {
        // The lowest feasible value is 2: infeasible individuals fall below it by their violation,
        // whatever their own values.
        {{5, 100, 2, -50, 3}, {0, 0.5L, 0, 3, 0}, {5, 1.5L, 2, -1, 3}},
        // Nothing feasible: below the lowest value of all, 1.
        {{4, 1, 9}, {2, 1, 0.25L}, {-1, 0, 0.75L}},
        // Everything feasible: the values stay.
        {{-3, 7}, {0, 0}, {-3, 7}},
    };
    for (const Case& k : cases) {
        const int n = static_cast<int>(k.values.size());
        GradedGeneration generation{};
        for (int i = 0; i < n; ++i) {
            generation.values[i] = k.values[i];
            generation.violations[i] = k.violations[i];
        }
        TFitTable fitness{};
        GradedFitness(generation, n, fitness);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(fitness[i], k.fitness[i]) << "individual " << i;
    }

    // A violation too small to change a large base still ranks below the lowest feasible value.
    GradedGeneration generation{};
    generation.values[0] = 1E10L;
    generation.values[1] = 1E12L;
    generation.violations[1] = 1E-20L;
    TFitTable fitness{};
    GradedFitness(generation, 2, fitness);
    EXPECT_LT(fitness[1], fitness[0]);
}

}  // namespace

}  // namespace zolva
