// "Robust search": differential evolution in place of the genetic algorithm, with the same
// inputs, constraint methods, Escape, progress chart and continued runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/zolva/engine/SolveFixture.h"
#include "zolva/engine/ConstraintMethods.h"
#include "zolva/engine/ProgressLog.h"
#include "zolva/engine/Refinement.h"
#include "zolva/engine/RobustSearch.h"
#include "zolva/expression/Equation.h"

namespace zolva {

namespace {

// The fixture's problem, 10-(x-1)^2-(y-2)^2, at 8 at (0, 1) under x + y < 1, searched robustly.
void prepare(SolveFixture& f, int method, int population, int maxItr)
{
    // Ticking this box makes BtSolvClick run the robust search; the other fields are the genetic
    // algorithm's own inputs.
    f.display.elements().CBRobust.setChecked(true);
    f.display.elements().RGCnstMthd.setItemIndex(method);
    f.display.elements().EditNofPop.setText(std::to_string(population));
    f.display.elements().EditMaxItr.setText(std::to_string(maxItr));
    // Method -1 selects no radio item, and then no constraint is added either, so that case solves
    // the free problem whose best is 10 at (1, 2).
    if (method != -1)
        f.constrain(1, "x+y", "1");
}

// Each case runs 20 points for 100 generations and checks the generation count, the evaluation
// count and how near the method gets to its best.
TEST(RobustSearch, EachMethodFindsTheConstrainedBestWithinTheBudget)
{
    struct Case {
        int method;
        Extended best;  // the problem's maximum under the method's constraints
        Extended x, y;
        double within;  // of the best point, and of the value below its best
    };
    // The penalty method lets infeasible points keep up to the best value: it gets nearer slowly.
    const Case cases[] = {
        {-1, 10, 1, 2, 1E-6}, {0, 8, 0, 1, 0.1}, {1, 8, 0, 1, 1E-3}, {2, 8, 0, 1, 1E-6}};
    // A fresh fixture per case keeps each method's run from carrying anything over from the one
    // before.
    for (const Case& k : cases) {
        SolveFixture f;
        prepare(f, k.method, 20, 100);
        f.handlers.BtSolvClick();
        // No dialog message: the run neither stopped on a fault nor failed to find a feasible
        // point.
        EXPECT_TRUE(f.display.dialogs.messages.empty()) << k.method;
        const RunState& state = *f.handlers.engine().lastRun();
        // Gen ends at one past the maximum of 100, the last generation evaluated.
        EXPECT_EQ(state.Gen, 101) << k.method;
        // Generations 0..101 evaluate at most 20 points each; only the discard method skips any.
        const std::int64_t budget = std::int64_t{20} * (100 + 2);
        EXPECT_LE(f.handlers.report()->evaluations, budget) << k.method;
        // Method 1 is the discard method; only it may evaluate fewer, so only it is spared the
        // exact count.
        if (k.method != 1) {
            EXPECT_EQ(f.handlers.report()->evaluations, budget) << k.method;
        }
        // The value may not pass the constrained best, so within sets the margin below it: the
        // penalty case needs only BestVal > 7.9.
        EXPECT_LE(state.BestVal, k.best) << k.method;
        EXPECT_GT(state.BestVal, k.best - k.within) << k.method;
        // A value loss of (x-1)^2+(y-2)^2 < 1E-6 near the free peak puts the point within 1E-3,
        // hence the floor on the point tolerance.
        const double near = std::max(k.within, 1E-3);
        EXPECT_NEAR(static_cast<double>(state.BestSol[0]), static_cast<double>(k.x), near);
        EXPECT_NEAR(static_cast<double>(state.BestSol[1]), static_cast<double>(k.y), near);
        if (k.method != -1) {
            // Every constrained method, the penalty one included, must end on a point with x + y ≤
            // 1.
            EXPECT_LE(state.BestSol[0] + state.BestSol[1], 1) << k.method;  // never infeasible
        }
        // The window's result must be the run's best value, not some other generation's.
        ASSERT_TRUE(f.handlers.shownResult()) << k.method;
        EXPECT_EQ(f.handlers.shownResult()->value, state.BestVal) << k.method;
    }
}

// Graded-penalty method (index 2), 100 points, 600 generations, on a band only 2E-4 wide around y
// = x^2.
TEST(RobustSearch, FindsANarrowBandThatTheGradedPenaltyLeadsTo)
{
    // x^2 + (y-1)^2 least on the band |y - x^2| <= 1e-4: 0.7499 at x = ±0.70704, y = 0.5001.
    SolveFixture f("0-(x^2+(y-1)^2)");
    prepare(f, 2, 100, 600);
    // This rewrites constraint 1, which prepare set to x+y < 1, so only the band's two sides
    // remain in use.
    f.constrain(1, "y-x^2", "0.0001");
    f.constrain(2, "x^2-y", "0.0001");
    // Both unknowns range over [-1, 1], which holds the band's best at x ≈ ±0.707, y ≈ 0.5.
    for (int row = 0; row < 2; ++row) {
        f.display.elements().EditMaxVal[row]->setText("1");
        f.display.elements().EditMinVal[row]->setText("-1");
    }
    f.handlers.BtSolvClick();
    const RunState& state = *f.handlers.engine().lastRun();
    // The objective is negated, so its best is -0.7499 and 1E-4 below it is allowed.
    EXPECT_GT(state.BestVal, -0.7499L - 1E-4L);
    // Both constraints hold only when y - x^2 lies within ±1E-4.
    const Extended band = state.BestSol[1] - state.BestSol[0] * state.BestSol[0];
    EXPECT_LE(band, 0.0001L);
    EXPECT_GE(band, -0.0001L);
}

TEST(RobustSearch, FindsTheGlobalMaximumAmongThousandsOfFiveUnknowns)
{
    // Rastrigin's function of five unknowns: 5^5 - 1 local maxima around the global one, 0.
    std::string function = "0-(50";
    // Builds 0-(50+x^2-10*cos(2*pi*x)+…+v^2-10*cos(2*pi*v)); 50 is 10 for each of five unknowns,
    // so the best at the origin is exactly 0.
    for (const char c : std::string("xyzuv"))
        function += std::string("+") + c + "^2-10*cos(2*pi*" + c + ")";
    SolveFixture f(function + ")");
    // Unconstrained, 50 points and 500 generations.
    prepare(f, -1, 50, 500);
    for (int row = 0; row < 5; ++row) {
        f.display.elements().EditMaxVal[row]->setText("5.12");
        f.display.elements().EditMinVal[row]->setText("-5.12");
    }
    f.handlers.BtSolvClick();
    // Local maxima beside the origin lie about 1 lower, so a best above -1E-3 can only be the
    // global one.
    EXPECT_GT(f.handlers.engine().lastRun()->BestVal, -1E-3L);
}

TEST(RobustSearch, AFixedSeedRepeatsTheRunAndTheGeneticAlgorithmStaysAsItWas)
{
    // a and b run robustly; designed ticks the box and then clears it; untouched never touches the
    // box.
    SolveFixture a, b, designed, untouched;
    prepare(a, 2, 20, 50);
    prepare(b, 2, 20, 50);
    a.handlers.BtSolvClick();
    b.handlers.BtSolvClick();
    EXPECT_EQ(a.display.elements().EditBestVal.text(), b.display.elements().EditBestVal.text());
    EXPECT_EQ(a.handlers.engine().lastRun()->BestSol, b.handlers.engine().lastRun()->BestSol);
    // Equal seeds alone are not enough; the best text and point above must also match.
    EXPECT_EQ(a.handlers.engine().lastRun()->seed, b.handlers.engine().lastRun()->seed);

    // The box unchecked runs the genetic algorithm, as a window that never had the box does.
    prepare(designed, 2, 20, 50);
    // Clearing the box after prepare leaves every other input the same as untouched's.
    designed.display.elements().CBRobust.setChecked(false);
    // The same inputs as prepare's, set without ever writing CBRobust.
    untouched.constrain(1, "x+y", "1");
    untouched.display.elements().RGCnstMthd.setItemIndex(2);
    untouched.display.elements().EditNofPop.setText("20");
    untouched.display.elements().EditMaxItr.setText("50");
    designed.handlers.BtSolvClick();
    untouched.handlers.BtSolvClick();
    EXPECT_EQ(designed.display.elements().EditBestVal.text(),
              untouched.display.elements().EditBestVal.text());
    // The genetic algorithm leaves the robust population empty.
    EXPECT_TRUE(designed.handlers.engine().lastRun()->Robust.individuals.empty());
    // The same seed gives another result under the robust search, so the box really selects a
    // different search.
    EXPECT_NE(designed.display.elements().EditBestVal.text(),
              a.display.elements().EditBestVal.text());
    // The genetic algorithm also evaluates 20 points in each of generations 0 to 51.
    EXPECT_EQ(designed.handlers.report()->evaluations, 20 * 52);
}

// Compares everything a continuation must carry over: generation, seed, best, evaluation count and
// each individual's point, fitness, scale and crossover.
void expectSameRobustRun(const SolveFixture& a, const SolveFixture& b, const std::string& what)
{
    const RunState& x = *a.handlers.engine().lastRun();
    const RunState& y = *b.handlers.engine().lastRun();
    EXPECT_EQ(x.Gen, y.Gen) << what;
    EXPECT_EQ(x.seed, y.seed) << what;
    EXPECT_EQ(x.BestVal, y.BestVal) << what;
    EXPECT_EQ(x.BestSol, y.BestSol) << what;
    EXPECT_EQ(x.Robust.evaluations, y.Robust.evaluations) << what;
    // ASSERT stops the loop below from indexing past a shorter population.
    ASSERT_EQ(x.Robust.individuals.size(), y.Robust.individuals.size()) << what;
    for (std::size_t i = 0; i < x.Robust.individuals.size(); ++i) {
        const RobustIndividual& p = x.Robust.individuals[i];
        const RobustIndividual& q = y.Robust.individuals[i];
        EXPECT_EQ(p.point, q.point) << what << " individual " << i;
        EXPECT_EQ(p.fitness, q.fitness) << what << " individual " << i;
        EXPECT_EQ(p.scale, q.scale) << what << " individual " << i;
        EXPECT_EQ(p.crossover, q.crossover) << what << " individual " << i;
    }
    EXPECT_EQ(a.display.elements().EditBestVal.text(), b.display.elements().EditBestVal.text())
        << what;
}

// Running 70 generations at once must match 45 generations followed by a continuation of 25, for
// each method.
TEST(RobustSearch, AContinuedRunIsTheLongerRunForEveryMethod)
{
    for (const int method : {-1, 0, 1, 2}) {
        const std::string what = "method " + std::to_string(method);
        SolveFixture whole, split;
        prepare(whole, method, 12, 70);
        whole.handlers.BtSolvClick();
        prepare(split, method, 12, 45);
        split.handlers.BtSolvClick();
        // A continuation's maximum generation counts further generations: 45 + 25 reaches the 70
        // of whole.
        split.display.elements().EditMaxItr.setText("25");
        split.display.elements().CBContinue.setChecked(true);
        split.handlers.BtSolvClick();
        EXPECT_TRUE(split.display.dialogs.messages.empty()) << what;
        // Every individual must match too, so the continued run goes on from the kept population
        // and its random draws rather than starting again.
        expectSameRobustRun(whole, split, what);
    }
}

TEST(RobustSearch, ContinueRefusesAnotherSearchAndChangesNothing)
{
    // Switching searches must be refused in both directions.
    for (const bool robustFirst : {true, false}) {
        SolveFixture f;
        prepare(f, 2, 12, 30);
        f.display.elements().CBRobust.setChecked(robustFirst);
        f.handlers.BtSolvClick();
        const std::string shown = f.display.elements().EditBestVal.text();
        // Copied, because the refused run must leave lastRun as it was.
        const RunState before = *f.handlers.engine().lastRun();
        f.display.elements().CBRobust.setChecked(!robustFirst);
        f.display.elements().CBContinue.setChecked(true);
        f.handlers.BtSolvClick();
        EXPECT_EQ(f.display.dialogs.messages,
                  std::vector<std::string>{"The run cannot be continued: the search has changed."});
        // The refusal changes neither the shown best, nor the generation, nor the seed.
        EXPECT_EQ(f.display.elements().EditBestVal.text(), shown);
        EXPECT_EQ(f.handlers.engine().lastRun()->Gen, before.Gen);
        EXPECT_EQ(f.handlers.engine().lastRun()->seed, before.seed);
    }
}

TEST(RobustSearch, EscapeEndsTheRunAfterTheGenerationEvaluatedLast)
{
    SolveFixture f;
    prepare(f, 2, 10, 500);
    ProgressLog log;
    f.handlers.recordProgress(&log);
    int polls = 0;
    // Post-increment makes the 31st call, when polls reads 30, the only one that answers true.
    f.display.dialogs.escape = [&polls] { return polls++ == 30; };
    f.handlers.BtSolvClick();
    // Polled before each generation: generations 0..30 evaluated, 10 points each.
    EXPECT_EQ(f.handlers.engine().lastRun()->Gen, 30);
    EXPECT_EQ(f.handlers.report()->evaluations, 10 * 31);
    // One progress point for each generation evaluated, 31 in all.
    ASSERT_EQ(log.points().size(), 31u);
    EXPECT_EQ(log.points().back().generation, 30);
}

TEST(RobustSearch, TheProgressChartGetsTheBestAndTheMeanOfEveryGeneration)
{
    SolveFixture f;
    // Penalty method, 10 points, maximum generation 40: generations 0 to 41 give 42 points.
    prepare(f, 0, 10, 40);
    ProgressLog log;
    f.handlers.recordProgress(&log);
    f.handlers.BtSolvClick();
    ASSERT_EQ(log.points().size(), 42u);  // generations 0..41
    Extended best = NoBestValue;
    for (const ProgressPoint& point : log.points()) {
        ASSERT_TRUE(point.best && point.mean) << point.generation;
        EXPECT_GE(*point.best, best) << point.generation;  // the best never falls
        // A mean of 10 values may pass the best by rounding alone, hence 1E-12.
        EXPECT_LE(*point.mean, *point.best + 1E-12L) << point.generation;
        best = *point.best;
    }
    // The chart's last best is the run's result.
    EXPECT_EQ(*log.points().back().best, f.handlers.engine().lastRun()->BestVal);
}

TEST(RobustSearch, RefinementAddsItsEvaluationsToTheCount)
{
    SolveFixture f;
    prepare(f, 2, 10, 20);
    f.display.elements().CBRefine.setChecked(true);
    f.handlers.BtSolvClick();
    // 10 × 22 for generations 0 to 21; strictly more shows the refinement evaluated at least once.
    EXPECT_GT(f.handlers.report()->evaluations, 10 * 22);
    EXPECT_LE(f.handlers.report()->evaluations, 10 * 22 + RefineBudget);
}

// The largest spread of an unknown over the population.
Extended spread(const RobustPopulation& population, int nofUkw)
{
    // front() needs a population that is not empty; widest starts at 0.
    Extended widest = 0;
    for (int u = 0; u < nofUkw; ++u) {
        Extended low = population.individuals.front().point[u];
        Extended high = low;
        for (const RobustIndividual& one : population.individuals) {
            low = std::min(low, one.point[u]);
            high = std::max(high, one.point[u]);
        }
        // The widest unknown decides, so a population is gathered only when every unknown is.
        widest = std::max(widest, high - low);
    }
    return widest;
}

// A population gathered within 1E-8 of every range (here 8) starts afresh from random points over
// the whole range, the best point so far kept; one spread a little wider goes on with trial
// points, which stay near it.
TEST(RobustSearch, RestartsFromRandomPointsOnceThePopulationHasGathered)
{
    struct Case {
        Extended gathered;  // how far apart the individuals stand, in each unknown
        bool restarts;
    };
    // Individuals stand gathered·i/9 apart, i from 0 to 9, so their spread equals gathered. The
    // limit is 1E-8 × range 8 = 8E-8, and 7.5E-8 lies inside it while 8.5E-8 does not.
    const Case cases[] = {{0, true}, {7.5E-8L, true}, {8.5E-8L, false}, {1E-6L, false}};
    for (const Case& k : cases) {
        RunConditions c;
        c.NofUkw = 2;
        c.NofPop = 10;
        // A range of width 8 in each unknown sets the limit.
        c.MinVal = {-4, -4};
        c.MaxVal = {4, 4};
        TokenList rpn;
        std::string rpnText;
        StdToRPlshN("10-(x-1)^2-(y-2)^2", rpnText, rpn);
        const CompiledFormula function(rpn);
        ConstraintSet constraints(TRpnSet{}, {false, false}, {"", ""});
        Random random;
        random.setSeed(99);
        // The list {1, 2, 0, 0, 0} binds x and y to the two unknowns; no constraint method is
        // used.
        RunContext run{c, {1, 2, 0, 0, 0}, ConstraintMethod::None, function, constraints, random};

        RobustPopulation population;
        for (int i = 0; i < c.NofPop; ++i) {
            RobustIndividual one;
            // Points lie on a diagonal from (0.5, 1.5), below the function's best at (1, 2).
            one.point = {0.5L + k.gathered * i / 9, 1.5L + k.gathered * i / 9};
            one.fitness = function.evaluate(2, run.unknowns, one.point).value;
            population.individuals.push_back(one);
        }
        // The best so far starts at the last individual, the one nearest (1, 2).
        Extended bestVal = population.individuals.back().fitness;
        TUkwValues bestSol = population.individuals.back().point;
        const Extended before = bestVal;

        // A single generation; it must answer false before the checks below mean anything.
        ASSERT_FALSE(RobustGeneration(run, population, bestVal, bestSol));
        const std::string what =
            "gathered within " + std::to_string(static_cast<double>(k.gathered));
        // Ten evaluations either way: one per individual, whether trial points or a restart.
        EXPECT_EQ(population.evaluations, 10) << what;
        EXPECT_GE(bestVal, before) << what;
        if (k.restarts) {
            // A spread over 1 shows points drawn across [-4, 4]; one under 1E-5 shows trial points
            // near the cluster.
            EXPECT_GT(spread(population, 2), 1) << what;
        } else {
            EXPECT_LT(spread(population, 2), 1E-5L) << what;
        }
    }
}

TEST(RobustSearch, DiscardWithoutAFeasiblePointSaysSo)
{
    SolveFixture f("x");
    prepare(f, 1, 10, 20);
    // x < -5 while x ranges over -4 to 4, so no point is feasible.
    f.constrain(1, "x", "-5");
    f.handlers.BtSolvClick();
    EXPECT_EQ(f.display.dialogs.messages, std::vector<std::string>{NoFeasibleSolutionMessage});
    // With no feasible point, no best value is shown.
    EXPECT_EQ(f.display.elements().EditBestVal.text(), "");
}

}  // namespace

}  // namespace zolva
