// What a run reports to the window, the history and the batch runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/zolva/engine/SolveFixture.h"
#include "zolva/engine/ConstraintMethods.h"
#include "zolva/engine/GenerationLoop.h"
#include "zolva/engine/Refinement.h"

namespace zolva {

namespace {

// A run notes that its best value still rose in the last tenth of its generations exactly when
// its progress log shows such a rise; the note names the robust search only to the genetic
// algorithm. Runs of both kinds occur among these.
TEST(RunReport, NotesABestValueStillRisingInTheLastTenth)
{
    int noted = 0, quiet = 0;
    for (const bool robust : {false, true})
        for (const char* generations : {"10", "50", "200"})
            for (std::uint32_t seed = 1; seed <= 8; ++seed) {
                SolveFixture f("sin(3*x)*cos(2*y)+x/4");
                ProgressLog log;
                f.handlers.recordProgress(&log);
                f.random.setSeedSource([seed] { return seed; });
                f.display.elements().EditMaxItr.setText(generations);
                f.display.elements().CBRobust.setChecked(robust);
                f.handlers.BtSolvClick();
                const RunReport& r = *f.handlers.report();
                const int maxItr = std::stoi(generations);
                const int lastTenth = maxItr - std::max(1, maxItr / 10) + 1;
                bool rose = false;
                for (std::size_t g = 1; g < log.points().size(); ++g) {
                    const ProgressPoint& p = log.points()[g];
                    const ProgressPoint& before = log.points()[g - 1];
                    if (p.generation >= lastTenth && p.best && before.best)
                        rose = rose || BestValueGained(*before.best, *p.best);
                }
                const std::vector<std::string> expected =
                    rose ? std::vector<std::string>{StillImprovingNote(robust)}
                         : std::vector<std::string>{};
                EXPECT_EQ(r.notes, expected) << robust << " " << generations << " " << seed;
                (rose ? noted : quiet) += 1;
            }
    EXPECT_GT(noted, 0);
    EXPECT_GT(quiet, 0);
    EXPECT_EQ(StillImprovingNote(false),
              "Still improving in the last tenth: Continue run, more generations or the robust "
              "search may do better.");
    EXPECT_EQ(StillImprovingNote(true).find("robust"), std::string::npos);
}

// A run that a fault stops counts the function evaluations it made, the failing one included:
// the whole generations before it and those of the generation it stopped in. The discard method
// that gives up has evaluated no function, and says what it tried.
TEST(RunReport, ARunStoppedByAFaultCountsTheEvaluationsItMade)
{
    for (const bool robust : {false, true}) {
        SolveFixture first("ln(x-10)");  // faults at every point: the very first evaluation
        first.display.elements().CBRobust.setChecked(robust);
        first.handlers.BtSolvClick();
        EXPECT_EQ(first.handlers.report()->end, RunEnd::Stopped);
        EXPECT_EQ(first.handlers.report()->evaluations, 1) << robust;
    }
    SolveFixture later("ln(x+3.5)");  // faults only below x = -3.5
    later.handlers.BtSolvClick();
    const RunReport& r = *later.handlers.report();
    ASSERT_EQ(r.end, RunEnd::Stopped);
    ASSERT_GT(r.lastGeneration, 0);
    EXPECT_GT(r.evaluations, 6LL * r.lastGeneration);
    EXPECT_LE(r.evaluations, 6LL * (r.lastGeneration + 1));
    SolveFixture discard("x");
    discard.constrain(1, "x", "-5");
    discard.handlers.BtSolvClick();
    EXPECT_EQ(discard.handlers.report()->evaluations, 0);
    EXPECT_EQ(discard.handlers.report()->messages,
              std::vector<std::string>{NoFeasibleSolutionMessage});
    EXPECT_EQ(std::string(NoFeasibleSolutionMessage).find("Penalty"), std::string::npos);
}

TEST(RunReport, CountsGenerationsEvaluationsAndHowTheRunEnded)
{
    struct Case {
        const char* what;
        int escapeAtPoll;  // 0: never
        bool refine;
        RunEnd end;
        int lastGeneration;
        long long evaluations;  // without the refinement's
    };
    // Population 6, maximum generation 20: generations 0 to 21 are evaluated.
    const Case cases[] = {
        {"completed", 0, false, RunEnd::Completed, 21, 6LL * 22},
        {"refined", 0, true, RunEnd::Completed, 21, 6LL * 22},
        {"Escape at the fifth poll", 5, false, RunEnd::Escaped, 4, 6LL * 5},
        {"Escape at the first poll", 1, true, RunEnd::Escaped, 0, 6},
        // Generations 0 to 20 poll 21 times; the 22nd poll is the refinement's first.
        {"Escape in the refinement", 22, true, RunEnd::Completed, 21, 6LL * 22},
    };
    for (const Case& k : cases) {
        SolveFixture f;
        int polls = 0;
        f.display.dialogs.escape = [&] { return ++polls == k.escapeAtPoll; };
        f.display.elements().CBRefine.setChecked(k.refine);
        f.handlers.BtSolvClick();
        ASSERT_TRUE(f.handlers.report()) << k.what;
        const RunReport& r = *f.handlers.report();
        EXPECT_EQ(r.end, k.end) << k.what;
        EXPECT_EQ(r.generations, 20) << k.what;
        EXPECT_EQ(r.lastGeneration, k.lastGeneration) << k.what;
        EXPECT_EQ(r.seed, 12345u) << k.what;
        EXPECT_FALSE(r.continued) << k.what;
        const bool refined = k.refine && k.end == RunEnd::Completed;
        EXPECT_EQ(r.refined, refined) << k.what;
        EXPECT_EQ(r.refineEscaped, k.escapeAtPoll == 22) << k.what;
        // The gauge says when the run refines.
        EXPECT_EQ(f.display.Gauge1.phases,
                  refined ? std::vector<std::string>{RefiningPhase} : std::vector<std::string>{})
            << k.what;
        if (r.refineEscaped) {
            // Stopped at its first poll, after its start points.
            EXPECT_GE(r.evaluations, k.evaluations) << k.what;
            EXPECT_LT(r.evaluations, k.evaluations + 10) << k.what;
        } else if (refined) {
            EXPECT_GT(r.evaluations, k.evaluations) << k.what;
            EXPECT_LE(r.evaluations, k.evaluations + RefineBudget) << k.what;
        } else {
            EXPECT_EQ(r.evaluations, k.evaluations) << k.what;
        }
        // The result is the one the window shows.
        const std::optional<ShownResult>& shown = f.handlers.shownResult();
        ASSERT_EQ(r.result.has_value(), shown.has_value()) << k.what;
        if (shown) {
            EXPECT_EQ(r.result->value, shown->value) << k.what;
            EXPECT_EQ(r.result->point, shown->values) << k.what;
        }
    }

    // A continued run counts the generations of the run it continues, and evaluates its own.
    SolveFixture f;
    f.handlers.BtSolvClick();
    f.display.elements().EditMaxItr.setText("10");
    f.display.elements().CBContinue.setChecked(true);
    f.handlers.BtSolvClick();
    const RunReport& r = *f.handlers.report();
    EXPECT_TRUE(r.continued);
    EXPECT_EQ(r.generations, 30);
    EXPECT_EQ(r.lastGeneration, 31);
    EXPECT_EQ(r.evaluations, 6 * 10);
    EXPECT_EQ(r.seed, 12345u);

    // A refused continuation runs nothing and so reports nothing: a caller that adds up the
    // evaluations of every Solve does not count the last run twice.
    f.display.elements().EditFunctEqn.setText("x");
    f.handlers.BtSolvClick();
    EXPECT_EQ(f.display.dialogs.messages.size(), 1u);
    EXPECT_FALSE(f.handlers.report());
}

// The texts of a constraint not in use, and the options and probabilities, do not shape the
// population: a continuation ignores them.
TEST(RunReport, ContinuationIgnoresWhatDoesNotShapeThePopulation)
{
    Problem was;
    was.function = "x";
    was.constraints[1] = {false, "x", "1"};
    Problem now = was;
    now.constraints[1] = {false, "y", "2"};
    now.conditions.PrbMut = 0.5L;
    now.conditions.MaxItr = 7;
    now.continueRun = true;
    now.refine = true;
    EXPECT_EQ(ContinuationChange(was, now), std::nullopt);
    now.constraints[1].used = true;
    EXPECT_EQ(ContinuationChange(was, now),
              "The run cannot be continued: the constraints have changed.");
}

}  // namespace

}  // namespace zolva
