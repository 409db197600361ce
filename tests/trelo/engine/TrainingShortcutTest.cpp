// The training driver's cheaper convergence test, and momentum, against the plain as-written
// training loop: the same iterations, the same texts at every moment the user could see them, the
// same weights, acceleration tables and estimates, and the same faults.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/TreloPlainTraining.h"
#include "tests/support/TreloSamples.h"
#include "tests/support/TreloWindow.h"

namespace trelo {

namespace {

// One Train of a run: its maximum, the iteration whose Escape poll says yes (0 for none), the
// number of questions answered Yes.
struct Train {
    std::string maxIter;
    long long escapeAt = 0;
    int yes = 0;
    bool afresh = false;  // a later Train with "Continue training" clear
};

struct Case {
    const char* name;
    int inputs, hidden, outputs;
    bool bias;
    std::string threshold, tolerance, rate, momentum;
    int rows;
    std::uint32_t seed;
    std::vector<Train> trains;  // the first fresh, the others continued unless afresh
    // WghtIH[1][1] before the continued trains, as an opened network file may set it (0: kept)
    Extended inputWeight = 0;
};

void compareWithPlainLoop(const Case& c)
{
    SCOPED_TRACE(c.name);
    TreloWindow t;
    t.w.random.setSeedSource([&c] { return c.seed; });
    t.conditions(std::to_string(c.inputs), std::to_string(c.hidden), std::to_string(c.outputs),
                 c.bias, c.tolerance);
    t.w.elements().EditThrshld.setText(c.threshold);
    t.w.elements().EditRlxParm.setText(c.rate);
    t.w.elements().EditAccParm.setText(c.momentum);
    t.w.elements().MemoLoadData.setLines(learnableSamples(c.rows, c.inputs, c.outputs, c.seed));
    const std::vector<std::string> rowsToEstimate = learnableSamples(5, c.inputs, 0, c.seed + 1);

    std::unique_ptr<plain::Training> reference;
    for (std::size_t n = 0; n < c.trains.size(); ++n) {
        const Train& run = c.trains[n];
        const bool fresh = n == 0 || run.afresh;
        t.w.elements().CheckBox1.setChecked(!fresh);
        if (n > 0 && c.inputWeight != 0)
            t.engine.WghtIH[1][1] = reference->WghtIH[1][1] = c.inputWeight;
        t.w.elements().EditMaxIter.setText(run.maxIter);
        t.w.dialogs.messages.clear();
        t.w.dialogs.questions.clear();
        std::vector<std::string> log;
        long long polls = 0;
        t.w.dialogs.escape = [&] {
            std::string now = t.w.elements().EditLbIter.text() + "|" +
                              t.w.elements().EditErrorNorm.text() + "|" +
                              std::to_string(t.w.Gauge1.position());
            if (log.empty() || log.back() != now)
                log.push_back(std::move(now));
            return ++polls == run.escapeAt;
        };
        t.w.dialogs.answer = [&](const std::string&) {
            log.push_back("? " + t.w.elements().EditErrorNorm.text());
            return static_cast<int>(t.w.dialogs.questions.size()) <= run.yes;
        };
        t.handlers.BtDatTraiClick();

        if (!reference) {
            plain::Conditions pc;
            pc.NofIpNd = c.inputs + 1;
            pc.NofHdNd = c.hidden + 1;
            pc.NofOpNd = c.outputs;
            pc.bias = c.bias;
            pc.Thr = c.bias ? 0 : textToExtended(c.threshold);
            pc.Eta = textToExtended(c.rate);
            pc.Alpha = textToExtended(c.momentum);
            pc.Tol = textToExtended(c.tolerance);
            pc.NSmpl = c.rows;
            reference = std::make_unique<plain::Training>(t.engine.SupvX, t.engine.SupvY, pc);
            reference->random.setSeedSource([&c] { return c.seed; });
        }
        plain::Training& p = *reference;
        p.c.MaxIter = std::stoll(run.maxIter);
        p.shown.log.clear();
        std::string fault;
        try {
            p.run(
                fresh, [&](long long poll) { return poll == run.escapeAt; },
                [&](int question) { return question <= run.yes; });
        } catch (const PlatformError& error) {
            fault = error.what();
        }

        SCOPED_TRACE("train " + std::to_string(n + 1));
        EXPECT_EQ(log, p.shown.log);
        EXPECT_EQ(t.w.elements().EditLbIter.text(), p.shown.EditLbIter);
        EXPECT_EQ(t.w.elements().EditErrorNorm.text(), p.shown.EditErrorNorm);
        EXPECT_EQ(t.w.elements().EditMaxIter.text(), p.shown.EditMaxIter);
        EXPECT_EQ(t.w.elements().EditIterInc.text(), p.shown.EditIterInc);
        EXPECT_EQ(t.w.Gauge1.position(), p.shown.Gauge1);
        EXPECT_EQ(t.w.dialogs.messages,
                  fault.empty() ? std::vector<std::string>{} : std::vector<std::string>{fault});
        EXPECT_TRUE(same(t.engine.WghtIH, p.WghtIH));
        EXPECT_TRUE(same(t.engine.WghtHO, p.WghtHO));
        if (c.momentum != "0.0") {  // at momentum 0 the plain loop fills them with weights
            EXPECT_TRUE(same(t.engine.AccIHTable, p.AccIH));
            EXPECT_TRUE(same(t.engine.AccHOTable, p.AccHO));
        }
        if (!fault.empty())
            return;
    }

    // The engine's estimates, and those of the plain loop's weights put into the engine.
    t.w.elements().MemoResults.setLines(rowsToEstimate);
    t.handlers.BtRslEstmClick();
    const std::vector<std::string> estimates = t.w.elements().MemoResults.lines();
    t.engine.WghtIH = reference->WghtIH;
    t.engine.WghtHO = reference->WghtHO;
    t.w.elements().MemoResults.setLines(rowsToEstimate);
    t.handlers.BtRslEstmClick();
    EXPECT_EQ(estimates, t.w.elements().MemoResults.lines());
}

TEST(TreloTrainingShortcut, SameRunsAsThePlainLoop)
{
    // clang-format off
    const Case cases[] = {
        // name, inputs, hidden, outputs, bias, threshold, tolerance, learning rate, momentum,
        // samples, seed, trains (maximum, Escape at, Yes answers)
        {"tolerance reached, bias", 2, 3, 1, true, "0", "0.01", "0.3", "0.0", 20, 1, {{"5000"}}},
        {"tolerance reached, threshold", 3, 4, 2, false, "0.4", "0.02", "0.3", "0.0", 25, 7,
         {{"20000"}}},
        {"never reached, Yes then No", 3, 4, 2, false, "0.3", "1e-9", "0.3", "0.0", 30, 12345,
         {{"150", 0, 1}}},
        {"tolerance 0, Escape mid-way", 2, 5, 3, true, "0", "0", "0.3", "0.0", 40, 3,
         {{"1000", 157}}},
        {"Escape in the first iteration", 2, 2, 1, true, "0", "0", "0.3", "0.0", 10, 4,
         {{"100", 1}}},
        {"Escape at 100 and 101", 2, 2, 1, true, "0", "0", "0.3", "0.0", 10, 5,
         {{"1000", 100}, {"1000", 2}}},
        {"continued twice", 1, 3, 1, true, "0", "0.001", "0.3", "0.0", 15, 6,
         {{"120"}, {"300", 0, 1}, {"50000"}}},
        {"momentum, reached", 2, 3, 1, true, "0", "0.01", "0.3", "0.9", 20, 1, {{"5000"}}},
        {"momentum, continued", 2, 3, 2, false, "0.2", "0", "0.5", "0.5", 20, 8,
         {{"130"}, {"260", 77}, {"400", 0, 2}}},
        {"momentum, trained afresh", 2, 3, 1, true, "0", "0", "0.3", "0.7", 20, 14,
         {{"130"}, {"200", 0, 0, true}}},
        {"learning rate 0.9", 4, 5, 3, true, "0", "0.005", "0.9", "0.0", 50, 9, {{"3000"}}},
        {"widest layers", 29, 29, 30, true, "0", "0", "0.3", "0.0", 20, 10, {{"120", 0, 1}}},
        {"threshold faults at once", 1, 2, 1, false, "11357", "0", "0.3", "0.0", 20, 11,
         {{"100"}}},
        // -14000 times an input above about 0.81 overflows the node function: the samples with
        // the largest inputs fault, the others do not.
        {"a large weight faults on some samples", 1, 1, 1, true, "0", "0", "0.3", "0.0", 20, 2,
         {{"10", 1}, {"300"}}, -14000},
        {"a large weight, momentum", 1, 2, 1, true, "0", "0", "0.3", "0.5", 20, 13,
         {{"10", 1}, {"300"}}, -14000},
    };
    // clang-format on
    for (const Case& c : cases)
        compareWithPlainLoop(c);
}

}  // namespace

}  // namespace trelo
