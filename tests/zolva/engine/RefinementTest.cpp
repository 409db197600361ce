// "Refine the best point": the local search after the generations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/NumberText.h"
#include "tests/zolva/engine/SolveFixture.h"
#include "zolva/engine/ConstrainedClimb.h"
#include "zolva/engine/ConstraintMethods.h"
#include "zolva/engine/Refinement.h"
#include "zolva/expression/Equation.h"

namespace zolva {

namespace {

// A constraint "formula < rightHand".
struct Bound {
    std::string formula, rightHand;
};

// A problem of the first `n` unknowns, each within [low, high], compiled for RefineBest.
struct RefineRun {
    RefineRun(const std::string& functionText, const std::vector<Bound>& constraintList,
              ConstraintMethod constraintMethod, int n = 2, Extended low = -2, Extended high = 2)
        : rpn(compile(functionText, constraintList)), method(constraintMethod),
          constraints(rpn, {constraintList.size() > 0, constraintList.size() > 1},
                      {constraintList.size() > 0 ? constraintList[0].rightHand : "",
                       constraintList.size() > 1 ? constraintList[1].rightHand : ""})
    {
        conditions.NofUkw = n;
        for (int i = 0; i < n; ++i) {
            unknowns[i] = i + 1;
            conditions.MinVal[i] = low;
            conditions.MaxVal[i] = high;
        }
    }

    // x and y within [-2, 2], with the constraint "formula < rightHand" when the formula is given.
    RefineRun(const std::string& functionText, const std::string& constraintText,
              const std::string& rightHandText, ConstraintMethod constraintMethod)
        : RefineRun(functionText,
                    constraintText.empty() ? std::vector<Bound>{}
                                           : std::vector<Bound>{{constraintText, rightHandText}},
                    constraintMethod)
    {}

    static TRpnSet compile(const std::string& functionText, const std::vector<Bound>& list)
    {
        TRpnSet set;
        std::string text;
        StdToRPlshN(functionText, text, set[0]);
        for (std::size_t k = 0; k < list.size(); ++k)
            StdToRPlshN(list[k].formula, text, set[k + 1]);
        return set;
    }

    RunContext context() { return {conditions, unknowns, method, function, constraints, random}; }

    Extended value(const TUkwValues& point) const
    {
        return function.evaluate(conditions.NofUkw, unknowns, point).value;
    }

    Refined refine(Extended value, const TUkwValues& point)
    {
        RunContext run = context();
        return RefineBest(run, value, point, escape);
    }

    TRpnSet rpn;
    ConstraintMethod method;
    RunConditions conditions;
    UnknownsList unknowns{};
    CompiledFormula function{rpn[0]};
    ConstraintSet constraints;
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
        // Optima on an upper and on a lower bound, with and without a constraint in force.
        {"x-y^2", "", "", ConstraintMethod::Graded, {0, 1}, 2, {2, 0}},
        {"0-x-y^2", "", "", ConstraintMethod::None, {1, 1}, 2, {-2, 0}},
        {"0-x-y^2", "x", "1", ConstraintMethod::Graded, {0.5L, -1}, 2, {-2, 0}},
    };
    for (const Case& k : cases) {
        RefineRun run(k.function, k.constraint, k.rightHand, k.method);
        const Extended start = run.value(k.start);
        const Refined refined = run.refine(start, k.start);
        EXPECT_NEAR(refined.value, k.optimum, 1E-9L) << k.function << " " << k.constraint;
        EXPECT_NEAR(refined.point[0], k.at[0], 1E-4L) << k.function << " " << k.constraint;
        EXPECT_NEAR(refined.point[1], k.at[1], 1E-4L) << k.function << " " << k.constraint;
        EXPECT_LE(refined.evaluations, RefineBudget);
        if (k.constraint == "x^2+y^2") {
            const Extended g =
                refined.point[0] * refined.point[0] + refined.point[1] * refined.point[1];
            EXPECT_LE(g, k.method == ConstraintMethod::Discard ? 1 - 1E-15L : 1) << k.constraint;
        }
    }
}

// The slack of constraint k at the refined point: at least the allowance, so that the point meets
// the constraint also for the right-hand value written in decimal.
void expectMeets(RefineRun& run, const std::vector<Bound>& list, const Refined& refined,
                 const std::string& what)
{
    RunContext context = run.context();
    const Checked<Slacks> slacks = ConstraintSlacks(context, refined.point);
    ASSERT_FALSE(slacks.faulty()) << what;
    EXPECT_TRUE(MeetsConstraints(context, slacks.value)) << what;
    for (std::size_t k = 0; k < list.size(); ++k) {
        const Extended rightHand = textToExtended(list[k].rightHand);
        EXPECT_GE(slacks.value[k], SlackAllowance(rightHand)) << what << " constraint " << k + 1;
    }
}

// Smooth problems whose optimum two constraints hold, started with slack on both, under every
// method: the optimum to far better than 1E-6, at a point that meets both.
TEST(Refinement, FinishesSmoothProblemsHeldByTwoConstraints)
{
    struct Case {
        std::string what, function;
        std::vector<Bound> constraints;
        int n;
        Extended low, high;
        TUkwValues start;
        Extended optimum;
        TUkwValues at;
    };
    const Extended e = std::exp(1.0L);
    // Concave functions whose gradient at the point is a positive combination of the convex
    // constraints' gradients there: the point is the only optimum.
    const Case cases[] = {
        {"a ball and a curve",
         "0-(x-2-exp(1)/2)^2-(y-4.5)^2-(z-3)^2",
         {{"x^2+y^2+z^2", "7.25"}, {"exp(x)+y", "4.718281828459045235360287"}},
         3,
         0,
         3,
         {0.5L, 1, 1},
         -((1 + e / 2) * (1 + e / 2) + 8.5L),
         {1, 2, 1.5L}},
        {"a ball and a plane in five unknowns",
         "0-(x-2.25)^2-(y-2.5)^2-(z-2.75)^2-(u-3)^2-(v-3.25)^2",
         {{"x^2+y^2+z^2+u^2+v^2", "5"}, {"x+2*y+3*z+4*u+5*v", "15"}},
         5,
         -2,
         3,
         {0.5L, 0.5L, 0.5L, 0.5L, 0.5L},
         -15.9375L,
         {1, 1, 1, 1, 1}},
        // A narrow band about the parabola y = x^2, started on its lower edge: the optimum lies
        // on the upper edge, where a step along the band must be brought back onto it.
        {"a band between two parallel curves",
         "0-x^2-(y-1)^2",
         {{"y-x^2", "0.0001"}, {"x^2-y", "0.0001"}},
         2,
         -1,
         1,
         {-0.932L, 0.8685245L},
         -0.7499L,
         {-std::sqrt(0.4999L), 0.5L}},
        // The best of x+y with x and y on no more than an ellipse and below a line: (1.6, 1.2).
        {"a line across an ellipse",
         "x+y",
         {{"x^2/4+y^2", "2.08"}, {"x-y", "0.4"}},
         2,
         -2,
         2,
         {0, 0},
         2.8L,
         {1.6L, 1.2L}},
    };
    for (const ConstraintMethod method :
         {ConstraintMethod::Penalty, ConstraintMethod::Discard, ConstraintMethod::Graded}) {
        for (const Case& k : cases) {
            const std::string what = k.what + " " + std::to_string(static_cast<int>(method));
            RefineRun run(k.function, k.constraints, method, k.n, k.low, k.high);
            const Extended start = run.value(k.start);
            const Refined refined = run.refine(start, k.start);
            EXPECT_NEAR(refined.value, k.optimum, 1E-12L * std::fabs(k.optimum)) << what;
            for (int i = 0; i < k.n; ++i)
                EXPECT_NEAR(refined.point[i], k.at[i], 1E-5L) << what << " unknown " << i;
            EXPECT_LE(refined.evaluations, RefineBudget) << what;
            expectMeets(run, k.constraints, refined, what);
        }
    }
}

// Rosenbrock's valley cut by a cubic and a line: the run's best sits at the constrained optimum
// near (0, 0) (value -0.9989), the optimum 0 at (1, 1) lies at the tip of a narrow wedge between
// the two constraints. The climbs from random starts find the wedge, whatever the generator's
// state when the run ended.
TEST(Refinement, ClimbsFromRandomStartsFindANarrowBasinBesideTheRuns)
{
    const std::vector<Bound> wedge{{"(x-1)^3-y+1", "0"}, {"x+y-2", "0"}};
    const TUkwValues local{0.00111483710286386588948L, 0.0033407841088822485503L};
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        RefineRun run("0-(1-x)^2-100*(y-x^2)^2", wedge, ConstraintMethod::Graded, 2, -1.5L, 2.5L);
        run.random.setSeed(seed);
        const Refined refined = run.refine(run.value(local), local);
        EXPECT_GT(refined.value, -1E-12L) << seed;
        EXPECT_EQ(run.random.seed(), seed);  // the run's generator drew nothing
        expectMeets(run, wedge, refined, "wedge");
    }
}

// A point on a constraint's edge meets it as the penalty methods count it, but the refinement
// takes it only with a slack of the allowance: the right-hand value 4.84 is rounded up in binary,
// so a point with slack 0 breaks the constraint for the decimal value.
TEST(Refinement, TakesOnlyPointsThatLeaveTheAllowanceOnEachConstraint)
{
    RefineRun run("x+y", {{"x", "4.84"}}, ConstraintMethod::Graded, 2, 0, 10);
    RunContext context = run.context();
    TrialPoints trials(context, -100, {0, 0}, run.escape);
    const Extended rightHand = textToExtended("4.84");
    const Extended allowance = SlackAllowance(rightHand);
    struct Case {
        Extended x;
        bool feasible;
    };
    for (const Case k : {Case{rightHand, false}, Case{rightHand - allowance / 2, false},
                         Case{rightHand - 2 * allowance, true}, Case{1, true}}) {
        const std::optional<Trial> trial = trials.evaluate({k.x, 0});
        ASSERT_TRUE(trial.has_value());
        EXPECT_TRUE(MeetsConstraints(context, trial->slacks)) << k.x;
        EXPECT_EQ(trial->feasible, k.feasible) << k.x;
    }
    EXPECT_EQ(trials.best().point[0], rightHand - 2 * allowance);
    EXPECT_EQ(trials.best().evaluations, 4);
}

// A run's best point may lie on a constraint's edge (slack 0 meets it under the penalty methods,
// 1E-15 under discard), where nothing better leaves the allowance: the refinement then shows the
// best point that does, a little worse than the run's, never the run's own.
TEST(Refinement, AStartThatLeavesLessThanTheAllowanceGivesWayToAPointThatLeavesIt)
{
    struct Case {
        ConstraintMethod method;
        Extended y;  // x = 0.5: the slack of x + y < 1 is 0.5 - y
    };
    for (const Case k :
         {Case{ConstraintMethod::Penalty, 0.5L}, Case{ConstraintMethod::Graded, 0.5L},
          Case{ConstraintMethod::Discard, 0.5L - 1.5E-15L}}) {
        const std::vector<Bound> line{{"x+y", "1"}};
        RefineRun run("x+y", line, k.method, 2, 0, 1);
        const TUkwValues start{0.5L, k.y};
        const Refined refined = run.refine(run.value(start), start);
        expectMeets(run, line, refined, "method " + std::to_string(static_cast<int>(k.method)));
        EXPECT_LT(refined.value, run.value(start));
        EXPECT_NEAR(refined.value, 1, 1E-12L);
    }
}

// A narrow band about the parabola y = x^2: a step along it leaves the band, and the correction
// must bring the point onto the edge the step leans on (the upper one, which holds the optimum),
// not back onto the lower edge it broke.
TEST(Refinement, AClimbAlongANarrowBandCrossesToTheEdgeThatHoldsTheOptimum)
{
    const std::vector<Bound> band{{"y-x^2", "0.0001"}, {"x^2-y", "0.0001"}};
    RefineRun run("0-x^2-(y-1)^2", band, ConstraintMethod::Penalty, 2, -1, 1);
    RunContext context = run.context();
    const TUkwValues start{-0.932019839L, 0.868760028732L};
    TrialPoints trials(context, run.value(start), start, run.escape);
    ClimbAlongConstraints(trials, start, RefineBudget);
    EXPECT_NEAR(trials.best().value, -0.7499L, 1E-12L);
    EXPECT_NEAR(trials.best().point[0], -std::sqrt(0.4999L), 1E-6L);
    EXPECT_LE(trials.best().evaluations, 150);  // what a climb from a random start may spend
}

// A start that breaks the constraints is brought within them before the climb.
TEST(Refinement, AClimbFromABrokenConstraintFirstRestoresIt)
{
    const std::vector<Bound> disk{{"x^2+y^2", "1"}};
    RefineRun run("x+y", disk, ConstraintMethod::Penalty);
    RunContext context = run.context();
    TrialPoints trials(context, -100, {0, 0}, run.escape);
    ClimbAlongConstraints(trials, {1.5L, 1.5L}, RefineBudget);
    EXPECT_NEAR(trials.best().value, 2 * std::sqrt(0.5L), 1E-12L);
    Refined refined = trials.best();
    expectMeets(run, disk, refined, "disk");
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

// Bounds that fix every unknown leave nothing to climb: the refinement ends at once with the
// point it was given, where the climbs from random starts would otherwise repeat forever.
TEST(Refinement, EndsWhereEveryUnknownIsFixedByItsBounds)
{
    for (const bool constrained : {false, true}) {
        RefineRun run("x+y", constrained ? "x-y" : "", "1",
                      constrained ? ConstraintMethod::Graded : ConstraintMethod::None);
        run.conditions.MinVal = run.conditions.MaxVal = {0.5L, 0.25L};
        int polls = 0;  // Escape, pressed at the 1000th poll, ends a refinement that would not
        run.escape = [&polls] { return ++polls == 1000; };
        const Refined refined = run.refine(0.75L, {0.5L, 0.25L});
        EXPECT_EQ(refined.value, 0.75L) << constrained;
        EXPECT_FALSE(refined.escaped) << constrained;
    }
}

TEST(Refinement, EscapeStopsItWithTheBestSoFar)
{
    RefineRun run("0-(1-x)^2-100*(y-x^2)^2", "", "", ConstraintMethod::None);
    int polls = 0;
    run.escape = [&polls] { return ++polls == 3; };
    const Refined refined = run.refine(-404, {-1, -1});
    EXPECT_EQ(polls, 3);
    // The start, then two steps of the first climb, each of two differences and one trial point.
    EXPECT_EQ(refined.evaluations, 7);
    EXPECT_GT(refined.value, -404);
}

// Whether the refinement settled: its best value rose in the last tenth of its trial points by
// more than 1E-6 of the value's size and of the refinement's whole gain. Trial points of "x" at
// the values listed, the others at -10: the last tenth of 100 trial points is 91 to 100.
TEST(Refinement, SaysWhetherItsBestValueStillRoseInTheLastTenth)
{
    struct Taken {
        int at;  // the trial point's count
        Extended value;
    };
    struct Case {
        const char* what;
        Extended start;
        std::vector<Taken> taken;
        bool stillImproving;
    };
    const Case cases[] = {
        {"gains until the 90th", 0, {{10, 1}, {90, 2}}, false},
        {"a gain at the 91st", 0, {{10, 1}, {91, 2}}, true},
        {"a gain at the last", 0, {{100, 2}}, true},
        {"a late gain in the 10th digit", 100, {{10, 101}, {95, 101 + 1E-8L}}, false},
        // Polishing an optimum of value 0: tiny against the whole gain, though not against 0.
        {"polishing near 0", -1, {{50, -1E-20L}, {95, -1E-25L}}, false},
        {"nothing taken", 5, {}, false},
    };
    for (const Case& k : cases) {
        RefineRun run("x", std::vector<Bound>{}, ConstraintMethod::None, 1, -10, 200);
        RunContext context = run.context();
        TrialPoints trials(context, k.start, {k.start}, run.escape);
        for (int count = 1; count <= 100; ++count) {
            Extended x = -10;
            for (const Taken& t : k.taken)
                if (t.at == count)
                    x = t.value;
            trials.evaluate({x});
        }
        EXPECT_EQ(trials.result().stillImproving, k.stillImproving) << k.what;
    }
    // A refinement that reached its optimum settled; one that Escape stopped did not.
    for (const int escapeAtPoll : {0, 3}) {
        RefineRun run("5-(x-1)^2-(y-0.5)^2", "", "", ConstraintMethod::None);
        int polls = 0;
        run.escape = [&] { return ++polls == escapeAtPoll; };
        const TUkwValues start{-1.5L, 1.5L};
        EXPECT_EQ(run.refine(run.value(start), start).stillImproving, escapeAtPoll != 0);
    }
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
