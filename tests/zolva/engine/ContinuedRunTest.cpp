// "Continue run": a run of G1 generations continued by G2 is the run of G1 + G2 generations, and a
// continuation that would not be the same problem is refused with its reason.
#include <gtest/gtest.h>

#include "tests/zolva/engine/SolveFixture.h"

namespace zolva {

namespace {

// A constrained problem with the chosen method and maximum generation.
void prepare(SolveFixture& f, int method, int maxItr)
{
    // Both constraints are set, so the refusal cases below have a formula, a right-hand value and
    // a box to change.
    f.constrain(1, "x+y", "1");
    f.constrain(2, "x-y", "2");
    // The population of 30 and the two unknowns match the loop bounds in expectSameRun, so these
    // must change together.
    f.display.elements().EditNofPop.setText("30");
    f.display.elements().EditNofGen.setText("20");
    // Index -1 selects no constraint method. Only that case turns on runWithoutMethod, so the
    // three real methods run with it off.
    f.display.elements().RGCnstMthd.setItemIndex(method);
    f.handlers.runWithoutMethod(method == -1);  // as zolva-batch --method none
    f.display.elements().EditMaxItr.setText(std::to_string(maxItr));
}

// Compares the engine's stored state (generation, generator seed, best value and point, and the
// fitness and both unknowns' genes of all 30 individuals) and then the texts shown in the window.
void expectSameRun(const SolveFixture& a, const SolveFixture& b, const std::string& what)
{
    const RunState& x = *a.handlers.engine().lastRun();
    const RunState& y = *b.handlers.engine().lastRun();
    EXPECT_EQ(x.Gen, y.Gen) << what;
    // An equal seed requires the continuation to leave the generator where the whole run did, so
    // it must not consume or skip a draw.
    EXPECT_EQ(x.seed, y.seed) << what;
    EXPECT_EQ(x.BestVal, y.BestVal) << what;
    EXPECT_EQ(x.BestSol, y.BestSol) << what;
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(x.Fitness[i], y.Fitness[i]) << what << " individual " << i;
        for (int u = 0; u < 2; ++u)
            EXPECT_EQ(x.Genes[u][i], y.Genes[u][i]) << what << " individual " << i;
    }
    EXPECT_EQ(a.display.elements().EditBestVal.text(), b.display.elements().EditBestVal.text())
        << what;
    EXPECT_EQ(a.display.elements().EditSolutn[0]->text(),
              b.display.elements().EditSolutn[0]->text())
        << what;
    EXPECT_EQ(a.display.elements().EditSolutn[1]->text(),
              b.display.elements().EditSolutn[1]->text())
        << what;
}

TEST(ContinuedRun, FirstAndSecondPartMakeTheWholeRunForEveryMethod)
{
    struct Parts {
        int first, second;
    };
    // The splits include a one-generation continuation (37 + 1) and first parts just below and
    // above a hundred.
    for (const int method : {0, 1, 2, -1})
        for (const Parts parts : {Parts{150, 130}, Parts{37, 1}, Parts{99, 101}}) {
            const std::string what = "method " + std::to_string(method) + ", " +
                                     std::to_string(parts.first) + " + " +
                                     std::to_string(parts.second);
            SolveFixture whole, split;
            prepare(whole, method, parts.first + parts.second);
            whole.handlers.BtSolvClick();

            prepare(split, method, parts.first);
            split.handlers.BtSolvClick();
            split.random.nextReal();  // a draw between the runs: the continuation must not see it
            // In a continuation MaxItr counts further generations: 150 and then 130 must equal one
            // run with MaxItr 280.
            split.display.elements().EditMaxItr.setText(std::to_string(parts.second));
            split.display.elements().CBContinue.setChecked(true);
            split.handlers.BtSolvClick();

            EXPECT_TRUE(whole.display.dialogs.messages.empty()) << what;
            EXPECT_TRUE(split.display.dialogs.messages.empty()) << what;
            // A run ends with Gen at MaxItr + 1, so 150 + 130 gives 281. expectSameRun then
            // requires the split run's Gen to match.
            EXPECT_EQ(whole.handlers.engine().lastRun()->Gen, parts.first + parts.second + 1);
            expectSameRun(whole, split, what);
        }
}

TEST(ContinuedRun, AfterEscapeGoesOnForTheGivenGenerations)
{
    // Escaped when generation 40 had been evaluated, then continued for 25: generation 65, as
    // in a run whose last generation counted is 64.
    SolveFixture whole, split;
    prepare(whole, 2, 64);
    whole.handlers.BtSolvClick();

    prepare(split, 2, 300);
    int polls = 0;
    // The lambda returns true only on its 41st call, when polls is 40 before the increment.
    split.display.dialogs.escape = [&polls] { return polls++ == 40; };
    split.handlers.BtSolvClick();
    // Cleared so that the continuation's polls no longer reach the counting lambda.
    split.display.dialogs.escape = nullptr;
    split.display.elements().EditMaxItr.setText("25");
    split.display.elements().CBContinue.setChecked(true);
    split.handlers.BtSolvClick();
    // 40 evaluated plus 25 continued gives 65, equal to the whole run's 64 + 1.
    EXPECT_EQ(split.handlers.engine().lastRun()->Gen, 65);
    expectSameRun(whole, split, "escaped");
}

TEST(ContinuedRun, RefusesWithItsReasonAndChangesNothing)
{
    struct Case {
        const char* change;
        void (*apply)(SolveFixture&);
        std::string message;
    };
    // Each case changes one input the stored run depends on and expects its own reason. MaxItr is
    // left at 50, so an accepted continuation would run 50 more generations.
    const Case cases[] = {
        {"function", [](SolveFixture& f) { f.display.elements().EditFunctEqn.setText("x*y"); },
         "The run cannot be continued: the function has changed."},
        {"constraint formula",
         [](SolveFixture& f) { f.display.elements().EditCnst2Eqn.setText("x"); },
         "The run cannot be continued: the constraints have changed."},
        {"right-hand value",
         [](SolveFixture& f) { f.display.elements().EditCnst1RHV.setText("1.5"); },
         "The run cannot be continued: the constraints have changed."},
        {"constraint box",
         [](SolveFixture& f) { f.display.elements().CBCnstrnt2.setChecked(false); },
         "The run cannot be continued: the constraints have changed."},
        {"method", [](SolveFixture& f) { f.display.elements().RGCnstMthd.setItemIndex(0); },
         "The run cannot be continued: the constraint method has changed."},
        {"bound", [](SolveFixture& f) { f.display.elements().EditMinVal[1]->setText("-3"); },
         "The run cannot be continued: the bounds have changed."},
        {"population", [](SolveFixture& f) { f.display.elements().EditNofPop.setText("31"); },
         "The run cannot be continued: the population has changed."},
        {"genes", [](SolveFixture& f) { f.display.elements().EditNofGen.setText("21"); },
         "The run cannot be continued: the number of genes has changed."},
    };
    for (const Case& k : cases) {
        SolveFixture f;
        prepare(f, 2, 50);
        f.handlers.BtSolvClick();
        const std::string shown = f.display.elements().EditBestVal.text();
        // A copy, since the checks after the refused continuation compare against the state as it
        // was.
        const RunState before = *f.handlers.engine().lastRun();
        k.apply(f);
        f.display.elements().CBContinue.setChecked(true);
        f.handlers.BtSolvClick();
        // Exactly one message is expected, so a refusal shows nothing beyond its reason.
        EXPECT_EQ(f.display.dialogs.messages, std::vector<std::string>{k.message}) << k.change;
        EXPECT_EQ(f.display.elements().EditBestVal.text(), shown) << k.change;
        // An unchanged generation and seed show that no generation was bred and no draw was taken.
        EXPECT_EQ(f.handlers.engine().lastRun()->Gen, before.Gen) << k.change;
        EXPECT_EQ(f.handlers.engine().lastRun()->seed, before.seed) << k.change;
    }

    // The probabilities may change: they do not change what the population means.
    SolveFixture f;
    prepare(f, 2, 50);
    f.handlers.BtSolvClick();
    // Only the mutation probability changes, so the continuation is accepted.
    f.display.elements().EditPrbMut.setText("0.3");
    f.display.elements().EditMaxItr.setText("10");
    f.display.elements().CBContinue.setChecked(true);
    f.handlers.BtSolvClick();
    EXPECT_TRUE(f.display.dialogs.messages.empty());
    // The first run ends at generation 51 (50 + 1), and 10 more give 61.
    EXPECT_EQ(f.handlers.engine().lastRun()->Gen, 61);
}

TEST(ContinuedRun, RefusesWithoutARunAndAfterAnError)
{
    SolveFixture first;
    prepare(first, 2, 20);
    first.display.elements().CBContinue.setChecked(true);
    first.handlers.BtSolvClick();
    EXPECT_EQ(first.display.dialogs.messages,
              std::vector<std::string>{"There is no run to continue."});
    // A refused continuation does not create a run.
    EXPECT_EQ(first.handlers.engine().lastRun(), nullptr);

    SolveFixture failed("ln(x-3)");  // fails wherever x < 3
    failed.handlers.BtSolvClick();
    // The first run's error message is cleared, so the expectation sees only the refusal.
    failed.display.dialogs.messages.clear();
    failed.display.elements().CBContinue.setChecked(true);
    failed.handlers.BtSolvClick();
    EXPECT_EQ(
        failed.display.dialogs.messages,
        std::vector<std::string>{"The last run ended with an error: it cannot be continued."});
}

}  // namespace

}  // namespace zolva
