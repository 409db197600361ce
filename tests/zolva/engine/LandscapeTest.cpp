#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/NumberText.h"
#include "platform/Random.h"
#include "zolva/engine/Landscape.h"
#include "zolva/expression/Equation.h"
#include "zolva/handlers/DisplayHandlers.h"
#include "zolva/handlers/LandscapeView.h"
#include "zolva/handlers/MemoryDisplay.h"

namespace zolva {

namespace {

// A problem over x and y within [min, max] each, with constraint 1 "formula < rightHand" when
// given.
Problem squareProblem(const std::string& function, Extended min, Extended max,
                      const std::string& constraint = "", const std::string& rightHand = "",
                      ConstraintMethod method = ConstraintMethod::Discard)
{
    Problem p;
    p.function = function;
    p.unknowns = unknownsOf(function + constraint);
    p.conditions.NofUkw = unknownsCount(p.unknowns);
    for (int u = 0; u < p.conditions.NofUkw; ++u) {
        p.conditions.MinVal[u] = min;
        p.conditions.MaxVal[u] = max;
    }
    if (!constraint.empty())
        p.constraints[0] = {true, constraint, rightHand};
    p.method = constraint.empty() ? ConstraintMethod::None : method;
    return p;
}

struct SolvedExample {
    MemoryDisplay display;
    Random random;
    DisplayHandlers handlers{display.elements(), random, display.typedWork()};

    explicit SolvedExample(const std::string& name)
    {
        handlers.OpenFilesRt(std::string(EXAMPLES_DIR) + "/" + name);
        display.elements().EditSeed.setText("3");
        handlers.BtSolvClick();
    }
};

}  // namespace

// The grid's values are the function's at the grid's points to the last bit: checked against the
// token interpreter, on the network that Trelo exports, over both orders of the unknowns.
TEST(Landscape, ValuesAreTheEvaluatorsToTheLastBit)
{
    const SolvedExample yield("ZolvaYield.txt");
    const Problem& problem = yield.handlers.problem();
    ASSERT_TRUE(yield.handlers.report() && yield.handlers.report()->result);
    std::string rpnText;
    TokenList rpn;
    StdToRPlshN(problem.function, rpnText, rpn);
    for (const auto& [xSlot, ySlot] : {std::pair{0, 1}, std::pair{1, 0}}) {
        const RunLandscape land = ComputeRunLandscape(
            problem, yield.handlers.report(), yield.handlers.engine().lastRun(), xSlot, ySlot, 17);
        ASSERT_EQ(land.grid.points.size(), 17U * 17U);
        for (const LandscapePoint& p : land.grid.points) {
            const Evaluation expected = ComputRPolN(rpn, 2, problem.unknowns, p.values);
            ASSERT_FALSE(p.fault);
            ASSERT_EQ(p.value, expected.value)
                << exactText(p.values[0]) << ", " << exactText(p.values[1]);
        }
        // The grid spans the bounds exactly, the best point marked where the run left it.
        EXPECT_EQ(land.grid.xs.front(), problem.conditions.MinVal[xSlot]);
        EXPECT_EQ(land.grid.xs.back(), problem.conditions.MaxVal[xSlot]);
        EXPECT_EQ(land.grid.ys.back(), problem.conditions.MaxVal[ySlot]);
        ASSERT_TRUE(land.best);
        EXPECT_EQ(*land.best, yield.handlers.report()->result->point);
        EXPECT_EQ(land.individuals.size(), 100U);  // the robust population
    }
}

// The unknowns off the grid are held at the best point.
TEST(Landscape, HoldsTheOtherUnknownsAtTheBestPoint)
{
    const SolvedExample five("ZolvaFiveUnknowns.txt");
    const Problem& problem = five.handlers.problem();
    ASSERT_EQ(problem.conditions.NofUkw, 5);
    const RunLandscape land = ComputeRunLandscape(problem, five.handlers.report(),
                                                  five.handlers.engine().lastRun(), 3, 1, 5);
    ASSERT_TRUE(land.best);
    for (const LandscapePoint& p : land.grid.points)
        for (const int held : {0, 2, 4})
            ASSERT_EQ(p.values[held], (*land.best)[held]);
    EXPECT_EQ(land.grid.at(4, 0).values[3], problem.conditions.MaxVal[3]);
    EXPECT_EQ(land.grid.at(4, 0).values[1], problem.conditions.MinVal[1]);
    EXPECT_EQ(land.individuals.size(),
              static_cast<std::size_t>(problem.conditions.NofPop));  // the decoded genes
}

// A point whose evaluation faults is marked, and the grid goes on past it.
TEST(Landscape, MarksThePointsThatFault)
{
    const struct {
        const char* function;
        Extended min, max;
        std::vector<std::pair<int, int>> faulty;  // (col, row) on a 3 by 3 grid
    } cases[] = {
        {"1/(x-y)", 0, 1, {{0, 0}, {1, 1}, {2, 2}}},  // a division by zero on the diagonal
        {"exp(x)+y", 0, 20000, {{2, 0}, {2, 1}, {2, 2}}},  // overflows at x = 20000
        {"ln(x)+y", -1, 1, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}},
    };
    for (const auto& k : cases) {
        const Landscape land =
            ComputeLandscape(squareProblem(k.function, k.min, k.max), 0, 1, 3, TUkwValues{});
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const bool expected = std::find(k.faulty.begin(), k.faulty.end(),
                                                std::pair{col, row}) != k.faulty.end();
                EXPECT_EQ(land.at(col, row).fault, expected)
                    << k.function << " at " << col << "," << row;
            }
        EXPECT_FALSE(land.firstFault.empty()) << k.function;
    }
}

// Each constraint's side as the run's method counts it: the discard method wants a margin.
TEST(Landscape, ShadesTheConstraintsInfeasibleSideAsTheMethodCounts)
{
    using S = ConstraintSide;
    const Landscape discard =
        ComputeLandscape(squareProblem("x*y", 0, 10, "x+y", "10"), 0, 1, 3, TUkwValues{});
    EXPECT_EQ(discard.at(0, 0).sides[0], S::Met);
    EXPECT_EQ(discard.at(1, 0).sides[0], S::Met);
    EXPECT_EQ(discard.at(1, 1).sides[0], S::Violated);  // x + y = 10 exactly
    EXPECT_EQ(discard.at(2, 2).sides[0], S::Violated);
    EXPECT_EQ(discard.at(2, 2).sides[1], S::NotInForce);
    const Landscape penalty = ComputeLandscape(
        squareProblem("x*y", 0, 10, "x+y", "10", ConstraintMethod::Penalty), 0, 1, 3, TUkwValues{});
    EXPECT_EQ(penalty.at(1, 1).sides[0], S::Met);
    EXPECT_EQ(penalty.at(1, 2).sides[0], S::Violated);
    const Landscape faulty =
        ComputeLandscape(squareProblem("x*y", 0, 1, "1/x", "10"), 0, 1, 3, TUkwValues{});
    EXPECT_EQ(faulty.at(0, 1).sides[0], S::Fault);
    EXPECT_EQ(faulty.at(1, 1).sides[0], S::Met);  // 1/0.5 < 10
}

// A few values near 1E300 would leave every other point one colour: the scale clips them and
// says so; an ordinary spread keeps its full range.
TEST(Landscape, ColourScaleClipsValuesFarOffTheBulk)
{
    Landscape grid;
    for (int i = 0; i < 100; ++i)
        grid.points.push_back({{}, static_cast<Extended>(i), false, {}});
    grid.points.push_back({{}, 0, true, {}});  // a fault has no value
    const ColourScale plain = colourScaleOf(grid);
    EXPECT_FALSE(plain.clipped);
    EXPECT_EQ(plain.low, 0);
    EXPECT_EQ(plain.high, 99);
    EXPECT_DOUBLE_EQ(plain.fraction(49.5L), 0.5);
    grid.points.push_back({{}, 1E300L, false, {}});
    grid.points.push_back({{}, -1E300L, false, {}});
    const ColourScale clipped = colourScaleOf(grid);
    EXPECT_TRUE(clipped.clipped);
    EXPECT_GE(clipped.low, 0);
    EXPECT_LE(clipped.high, 99);
    EXPECT_EQ(clipped.fraction(1E300L), 1.0);
    EXPECT_EQ(clipped.fraction(-1E300L), 0.0);
    Landscape faults;
    faults.points.push_back({{}, 0, true, {}});
    EXPECT_TRUE(colourScaleOf(faults).empty);
}

}  // namespace zolva
