/*
 * Drives whole Solves through SolveFixture and checks the generation loop: which generations show
 * a result, how the gauge moves and repaints, what Escape, an infeasible run and a failing
 * function leave in the fields and dialogs, and that a fixed seed repeats a run. The watching
 * happens inside the Escape callback, which the loop polls once per generation. solveAndWatch
 * records and empties the value field there, so each entry says whether the generation just
 * finished was shown. The last test steps BreedingRun's engine path and plain path side by side
 * for six generations and requires them to stay identical.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/NumberText.h"
#include "tests/support/OptimiserBreedingRun.h"
#include "tests/zolva/engine/SolveFixture.h"
#include "zolva/engine/ConstraintMethods.h"
#include "zolva/engine/GeneticOperators.h"
#include "zolva/engine/TEngine.h"
#include "zolva/expression/Equation.h"

namespace zolva {

namespace {

// Runs a Solve and lists after which generations a result was shown: at each Escape poll (one
// per generation, at the start of the loop's pass) the value field tells whether the generation
// just finished was shown, and is emptied again.
struct ShownGenerations {
    // Poll numbers at which the value field was found filled, one entry per shown generation.
    std::vector<int> generations;
    // The gauge position read at each poll, one entry per poll, so its size counts the polls.
    std::vector<int> gaugePositions;
};

// The default -1 never equals a poll number, because poll starts at 0 and only grows, so the run
// goes on to MaxItr.
ShownGenerations solveAndWatch(SolveFixture& f, int escapeAtPoll = -1)
{
    ShownGenerations watched;
    int poll = 0;
    f.display.dialogs.escape = [&] {
        // The field is read before it is emptied. Emptying it first would hide every result and
        // leave generations empty.
        if (!f.display.elements().EditBestVal.text().empty())
            watched.generations.push_back(poll);
        f.display.elements().EditBestVal.setText("");
        watched.gaugePositions.push_back(f.display.Gauge1.position());
        // Answers true only on the poll numbered escapeAtPoll, which stops the run there.
        return poll++ == escapeAtPoll;
    };
    f.handlers.BtSolvClick();
    // No poll follows the final generation, so a result shown for it can only be seen after
    // BtSolvClick returns.
    if (!f.display.elements().EditBestVal.text().empty())
        watched.generations.push_back(poll);  // the last generation bred, MaxItr + 1
    return watched;
}

TEST(GenerationLoop, ShowsEveryHundredthGenerationAndTheMaximum)
{
    struct Case {
        std::string maxItr;
        std::vector<int> shown;
    };
    // The maxima cover an exact hundred (100), one past two hundreds (250), one just below a
    // hundred where 200 is also listed (199), and one below the first hundred (3).
    const Case cases[] = {
        {"100", {100}},
        {"250", {100, 200, 250}},
        {"199", {100, 199, 200}},
        {"3", {3}},
    };
    for (const Case& k : cases) {
        SolveFixture f;
        f.display.elements().EditMaxItr.setText(k.maxItr);
        EXPECT_EQ(solveAndWatch(f).generations, k.shown) << k.maxItr;
        EXPECT_TRUE(f.display.dialogs.messages.empty());
    }
}

TEST(GenerationLoop, GaugeFollowsTheGenerationsAndRepaintsOnlyChanges)
{
    SolveFixture f;
    f.display.elements().EditMaxItr.setText("3");
    // The gauge is left at 100 and its repaint count is zeroed, so the expectations below count
    // only this run. The first poll then expects position 0.
    f.display.Gauge1.setPosition(100);  // left from an earlier run
    f.display.Gauge1.repaints = 0;
    // The positions are rounded percentages of 3 generations: 100·1/3 is about 33.3, giving 33,
    // and 100·2/3 is about 66.7, giving 67. The four positions all differ, so there are four
    // repaints.
    EXPECT_EQ(solveAndWatch(f).gaugePositions, (std::vector<int>{0, 33, 67, 100}));
    EXPECT_EQ(f.display.Gauge1.repaints, 4);

    SolveFixture many;
    many.display.elements().EditMaxItr.setText("1000");
    solveAndWatch(many);
    // With ten generations per percent, a repaint per generation would give about a thousand. The
    // expected 100 shows that unchanged positions are not repainted.
    EXPECT_EQ(many.display.Gauge1.repaints, 100);  // 1 to 100, each once
}

TEST(GenerationLoop, EscapeBeforeGenerationHundredLeavesTheResultsEmpty)
{
    SolveFixture f;
    f.display.elements().EditMaxItr.setText("500");
    f.display.elements().EditSolutn[0]->setText("old");
    // Escaping at poll 50 gives 51 gauge entries (polls 0 to 50). No hundredth generation is
    // reached, so nothing is shown, and the "old" text is expected to be emptied.
    const ShownGenerations watched = solveAndWatch(f, 50);
    EXPECT_TRUE(watched.generations.empty());
    EXPECT_EQ(watched.gaugePositions.size(), 51u);
    EXPECT_EQ(f.display.elements().EditSolutn[0]->text(), "");
    EXPECT_EQ(f.display.elements().EditBestVal.text(), "");
}

TEST(GenerationLoop, FindsTheMaximumAndFillsTheFormulaWindow)
{
    SolveFixture f;
    f.display.elements().EditNofPop.setText("60");
    f.display.elements().EditNofGen.setText("20");
    f.display.elements().EditMaxItr.setText("100");
    f.constrain(2, "x+y", "1");
    f.handlers.BtSolvClick();
    ASSERT_TRUE(f.display.dialogs.messages.empty());
    // The best of 10-(x-1)^2-(y-2)^2 under x+y < 1 lies at x = 0, y = 1, value 8.
    const Extended value = textToExtended(f.display.elements().EditBestVal.text());
    EXPECT_GT(value, 7.5L);
    EXPECT_LE(value, 8.0L);
    // The problem has two unknowns, so the third solution field stays empty.
    EXPECT_EQ(f.display.elements().EditSolutn[2]->text(), "");
    const auto& equation = f.display.Equation;
    EXPECT_EQ(equation.EditFunctEqn.text(), "10-(x-1)^2-(y-2)^2");
    EXPECT_EQ(equation.EditCnst2RHV.text(), "1");
    // The RPN text lists tokens each followed by " , ", with a leading space.
    EXPECT_EQ(equation.EditCnst2RPN.text(), " x , y , + , ");
    EXPECT_EQ(equation.EditCnst1RPN.text(), "");  // constraint 1 is not in use
}

TEST(GenerationLoop, AFixedSeedGivesTheSameRun)
{
    SolveFixture a, b;
    a.handlers.BtSolvClick();
    b.handlers.BtSolvClick();
    EXPECT_NE(a.display.elements().EditBestVal.text(), "");
    EXPECT_EQ(a.display.elements().EditBestVal.text(), b.display.elements().EditBestVal.text());
    EXPECT_EQ(a.display.elements().EditSolutn[1]->text(),
              b.display.elements().EditSolutn[1]->text());
}

TEST(GenerationLoop, ARunWithoutAFeasibleIndividualSaysSoAndShowsNothing)
{
    // Nothing within the bounds satisfies x < -5: every individual is penalised, and none may
    // become the best.
    for (const int method : {0, 2}) {
        SolveFixture f("x");
        f.constrain(1, "x", "-5");
        f.display.elements().RGCnstMthd.setItemIndex(method);
        f.display.elements().EditMaxItr.setText("150");
        f.display.elements().EditSolutn[0]->setText("old");
        f.display.elements().CBRefine.setChecked(true);
        f.handlers.BtSolvClick();
        EXPECT_EQ(f.display.dialogs.messages, std::vector<std::string>{NoSolutionMessage});
        EXPECT_EQ(f.display.elements().EditBestVal.text(), "") << method;
        EXPECT_EQ(f.display.elements().EditSolutn[0]->text(), "") << method;
        // The handlers keep no shown result either, not just empty text fields.
        EXPECT_FALSE(f.handlers.shownResult().has_value());
    }
}

TEST(GenerationLoop, DiscardGivesUpOnceWithItsMessage)
{
    SolveFixture f("x");
    f.constrain(1, "x", "-5");
    f.handlers.BtSolvClick();  // "Discard and generate" is selected at start
    EXPECT_EQ(f.display.dialogs.messages, std::vector<std::string>{NoFeasibleSolutionMessage});
    EXPECT_EQ(f.display.elements().EditBestVal.text(), "");
}

TEST(GenerationLoop, AFailingFunctionEndsTheRunWithTheEvaluatorsMessage)
{
    SolveFixture f("ln(x-10)");
    f.handlers.BtSolvClick();
    EXPECT_EQ(f.display.dialogs.messages,
              std::vector<std::string>{
                  "Function or constraint may be wrong.\nFunction, column 1: a division by zero "
                  "or the logarithm of a negative value, at some values of the unknowns\n"
                  "  ln(x-10)\n  ^"});
    EXPECT_EQ(f.display.elements().EditBestVal.text(), "");
}

// The engine's shortcuts breed the same populations, fitness, best values and draws as the plain
// generation, for every constraint method, the widest integer levels and beyond, ties in fitness,
// a single individual and the probabilities 0 and 1.
TEST(GenerationLoop, BreedsAsThePlainGeneration)
{
    struct Case {
        ConstraintMethod method;
        int nofPop, nofGen;
        Extended prbCrs, prbMut;
    };
    // Gene counts of 64 and 65 reach and pass the widest integer level. Population 1,
    // probabilities 0 and 1, and PrbMut 0.5 are also covered.
    const Case cases[] = {
        {ConstraintMethod::Penalty, 50, 30, 0.9L, 0.1L},
        {ConstraintMethod::Penalty, 40, 3, 0.9L, 0.5L},
        {ConstraintMethod::Penalty, 20, 65, 1, 0.3L},
        {ConstraintMethod::Discard, 7, 1, 1, 1},
        {ConstraintMethod::Discard, 30, 100, 0.9L, 0.1L},
        {ConstraintMethod::Discard, 500, 9, 0.9L, 0.1L},
        {ConstraintMethod::None, 20, 64, 0.5L, 0.3L},
        {ConstraintMethod::None, 25, 33, 0, 0},
        {ConstraintMethod::None, 1, 8, 1, 1},
    };
    for (const Case& k : cases) {
        RunConditions c;
        c.NofUkw = 2;
        c.NofPop = k.nofPop;
        c.NofGen = k.nofGen;
        c.PrbCrs = k.prbCrs;
        c.PrbMut = k.prbMut;
        c.MinVal = {-4, -3};
        c.MaxVal = {4, 5};
        // Both runs start from seed 31, so any difference in draws or results comes from the
        // breeding path.
        BreedingRun engine(c, k.method, 31), plainRun(c, k.method, 31);
        for (int gen = 1; gen <= 6; ++gen) {
            // false takes the engine's shortcuts and true takes the plain generation, for the same
            // generation number.
            engine.breed(false, gen);
            plainRun.breed(true, gen);
            // Neither run may stop early here, because the comparison needs all six generations
            // bred.
            ASSERT_FALSE(engine.stopped);
            ASSERT_TRUE(engine.sameAs(plainRun)) << static_cast<int>(k.method) << " " << k.nofPop
                                                 << " " << k.nofGen << " gen " << gen;
        }
    }
}

}  // namespace

}  // namespace zolva
