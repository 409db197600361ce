// "Refine the best point": the local search after the generations.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/NumberText.h"
#include "tests/zolva/engine/SolveFixture.h"
#include "zolva/engine/Refinement.h"
#include "zolva/expression/Equation.h"

namespace zolva {

namespace {

// A problem of x and y compiled for RefineBest, with the constraint "formula < rightHand" in
// force when the formula is given.
struct RefineRun {
    RefineRun(const std::string& functionText, const std::string& constraintText,
              const std::string& rightHandText, ConstraintMethod constraintMethod)
        : rpn(compile(functionText, constraintText)), rightHand(rightHandText),
          method(constraintMethod)
    {
        conditions.NofUkw = 2;
        conditions.MinVal = {-2, -2};
        conditions.MaxVal = {2, 2};
    }

    static TRpnSet compile(const std::string& functionText, const std::string& constraintText)
    {
        TRpnSet set;
        std::string text;
        StdToRPlshN(functionText, text, set[0]);
        if (!constraintText.empty())
            StdToRPlshN(constraintText, text, set[1]);
        return set;
    }

    Refined refine(Extended value, const TUkwValues& point)
    {
        RunContext run{conditions, {1, 2, 0, 0, 0}, method, function, constraints, random};
        return RefineBest(run, value, point, escape);
    }

    TRpnSet rpn;
    std::string rightHand;
    ConstraintMethod method;
    RunConditions conditions;
    CompiledFormula function{rpn[0]};
    ConstraintSet constraints{rpn, {!rightHand.empty(), false}, {rightHand, ""}};
    Random random;
    std::function<bool()> escape = [] { return false; };
};

TEST(Refinement, ReachesOptimaInsideAndOnTheEdgeOfConstraintsFromFeasiblePoints)
{
    struct Case {
        std::string function, constraint, rightHand;
        ConstraintMethod method;
        TUkwValues start;
        Extended optimum;
        TUkwValues at;
    };
    const Extended half = std::sqrt(0.5L);
    const Case cases[] = {
        // A curved valley without constraints.
        {"0-(1-x)^2-100*(y-x^2)^2", "", "", ConstraintMethod::None, {-1, 1}, 0, {1, 1}},
        // The best of x+y on the unit disk lies on its edge, at 45 degrees to both axes.
        {"x+y", "x^2+y^2", "1", ConstraintMethod::Graded, {0.1L, 0.2L}, 2 * half, {half, half}},
        {"x+y", "x^2+y^2", "1", ConstraintMethod::Penalty, {0, 0}, 2 * half, {half, half}},
        {"x+y", "x^2+y^2", "1", ConstraintMethod::Discard, {-0.5L, 0}, 2 * half, {half, half}},
        // An optimum on an upper bound.
        {"x-y^2", "", "", ConstraintMethod::Graded, {0, 1}, 2, {2, 0}},
    };
    for (const Case& k : cases) {
        RefineRun run(k.function, k.constraint, k.rightHand, k.method);
        const Extended start = run.function.evaluate(2, {1, 2, 0, 0, 0}, k.start).value;
        const Refined refined = run.refine(start, k.start);
        EXPECT_NEAR(refined.value, k.optimum, 1E-9L) << k.function << " " << k.constraint;
        EXPECT_NEAR(refined.point[0], k.at[0], 1E-4L) << k.function << " " << k.constraint;
        EXPECT_NEAR(refined.point[1], k.at[1], 1E-4L) << k.function << " " << k.constraint;
        EXPECT_LE(refined.evaluations, RefineBudget);
        if (!k.constraint.empty()) {
            const Extended g =
                refined.point[0] * refined.point[0] + refined.point[1] * refined.point[1];
            EXPECT_LE(g, k.method == ConstraintMethod::Discard ? 1 - 1E-15L : 1) << k.constraint;
        }
    }
}

TEST(Refinement, RejectsTrialPointsWhoseEvaluationFailsWithoutAMessage)
{
    struct Case {
        std::string function;
        TUkwValues start;
        Extended optimum;
    };
    const Case cases[] = {
        // ln of a negative value: a faulty evaluation. Best at x = 1, y = 0.
        {"ln(x)-x-y^2", {0.01L, 0.5L}, -1},
        // 1/0 at x = 0 and a negative base with a fractional power left of it: faults.
        {"0-x-y^2+0*(x^0.5)-1/(x*1E300*1E300)", {0.5L, 0.5L}, -1E-6L},
    };
    for (const Case& k : cases) {
        RefineRun run(k.function, "", "", ConstraintMethod::None);
        const Evaluation start = run.function.evaluate(2, {1, 2, 0, 0, 0}, k.start);
        ASSERT_FALSE(start.faulty()) << k.function;
        const Refined refined = run.refine(start.value, k.start);
        EXPECT_GT(refined.value, start.value) << k.function;
        EXPECT_GE(refined.point[0], 0) << k.function;
    }
    // The first case converges to its optimum.
    RefineRun run(cases[0].function, "", "", ConstraintMethod::None);
    EXPECT_NEAR(run.refine(std::log(0.01L) - 0.01L - 0.25L, cases[0].start).value, -1, 1E-12L);
}

TEST(Refinement, EscapeStopsItWithTheBestSoFar)
{
    RefineRun run("0-(1-x)^2-100*(y-x^2)^2", "", "", ConstraintMethod::None);
    int polls = 0;
    run.escape = [&polls] { return ++polls == 3; };
    const Refined refined = run.refine(-404, {-1, -1});
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(refined.evaluations, 4);  // two sweeps over two directions
    EXPECT_GT(refined.value, -404);
}

TEST(Refinement, SolveShowsTheRefinedPointNeverWorseThanTheRunsBest)
{
    for (const int method : {0, 1, 2}) {
        SolveFixture plain, refined;
        for (SolveFixture* f : {&plain, &refined}) {
            f->constrain(1, "x+y", "1");
            f->display.elements().RGCnstMthd.setItemIndex(method);
        }
        refined.display.elements().CBRefine.setChecked(true);
        plain.handlers.BtSolvClick();
        refined.handlers.BtSolvClick();
        ASSERT_TRUE(refined.display.dialogs.messages.empty());
        // The refinement draws nothing: the run before it is the same.
        EXPECT_EQ(plain.random.seed(), refined.random.seed());
        const Extended before = textToExtended(plain.display.elements().EditBestVal.text());
        const Extended after = textToExtended(refined.display.elements().EditBestVal.text());
        EXPECT_GE(after, before) << method;
        // The best of 10-(x-1)^2-(y-2)^2 under x+y < 1: x = 0, y = 1, value 8.
        EXPECT_NEAR(after, 8, 1E-6L) << method;
        EXPECT_EQ(refined.display.elements().EditSolutn[0]->text(), "0.00000") << method;
        EXPECT_EQ(refined.display.elements().EditSolutn[1]->text(), "1.00000") << method;
        const ShownResult& shown = *refined.handlers.shownResult();
        EXPECT_LE(shown.values[0] + shown.values[1], 1) << method;
    }
}

}  // namespace

}  // namespace zolva
