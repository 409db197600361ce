// The training run through the Train handler: ends, the maximum-iteration question, continued
// training, the gauge and the floating-point faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "tests/support/TreloWindow.h"
#include "trelo/engine/NetworkFile.h"
#include "trelo/engine/Trainer.h"

namespace trelo {

namespace {

constexpr const char* Question = "Over Max Iteration.  Continue?";

// One input, one hidden node, one output, bias nodes on, two samples.
struct Training : TreloWindow {
    explicit Training(const std::string& tolerance = "0", const std::string& maxIter = "10")
    {
        conditions("1", "1", "1", true, tolerance, maxIter);
        w.elements().MemoLoadData.setLines({"0,0", "1,1", ""});
    }

    // Train as the handler does it, or (`engineOnly`) the engine's steps alone, without the
    // handler's refusals: the engine's own behaviour for maxima below 1 stays as it was.
    void train(bool engineOnly = false)
    {
        if (!engineOnly) {
            handlers.BtDatTraiClick();
            return;
        }
        runHandler(w.dialogs, [this] {
            w.elements().EditCoefSgm.setText("1.0");
            w.elements().EditRlxParm.setText("0.3");
            w.elements().EditAccParm.setText("0.0");
            if (!training.CndtConfirm())
                return;
            engine.IntlzArrays();
            if (training.DataConfirm())
                training.StartComput();
        });
    }
};

TEST(TreloTraining, ConvergesInTheFirstIteration)
{
    Training t("1");
    t.handlers.BtDatTraiClick();
    EXPECT_TRUE(t.w.dialogs.messages.empty());
    EXPECT_EQ(t.w.elements().EditLbIter.text(), "1");
    EXPECT_EQ(t.w.elements().EditErrorNorm.text().size(), std::string("1.2345679E-01").size());
    EXPECT_EQ(t.w.Gauge1.position(), 100);
    EXPECT_EQ(t.w.elements().EditCoefSgm.text(), "1.0");
    EXPECT_EQ(t.w.elements().EditRlxParm.text(), "0.3");
    EXPECT_EQ(t.w.elements().EditAccParm.text(), "0.0");
    EXPECT_EQ(t.w.elements().EditIterInc.text(), "10");
    EXPECT_FALSE(t.w.elements().EditNofIpNd.enabled());
    EXPECT_FALSE(t.w.elements().EditNofOpNd.enabled());
    EXPECT_TRUE(t.handlers.trained());
}

TEST(TreloTraining, EscapeInTheFirstIterationMakesNoUpdate)
{
    Training t;
    t.w.dialogs.escape = [] { return true; };
    t.handlers.BtDatTraiClick();
    EXPECT_EQ(t.w.elements().EditLbIter.text(), "0");
    EXPECT_EQ(t.w.elements().EditErrorNorm.text(), "0.0000000E+00");  // none measured
    Random fresh;
    fresh.setSeed(TestSeed);
    EXPECT_EQ(t.engine.WghtIH[1][1], fresh.nextReal());  // the initial draw, unchanged
    EXPECT_TRUE(t.handlers.trained());
}

// Escape at the first poll of a continued run: the window shows, and Save Network stores, the
// updates made and the norm last measured for the weights, as before the run.
TEST(TreloTraining, EscapeBeforeAContinuedRunsFirstUpdateKeepsTheNetworksCounterAndNorm)
{
    TempFolder folder;
    Training t("0", "150");
    t.handlers.BtDatTraiClick();
    ASSERT_EQ(t.w.elements().EditLbIter.text(), "150");
    const std::string norm = t.w.elements().EditErrorNorm.text();
    ASSERT_NE(norm, "0.0000000E+00");
    const TWghtTable trained = t.engine.WghtHO;

    t.w.elements().CheckBox1.setChecked(true);
    t.w.dialogs.escape = [] { return true; };
    t.handlers.BtDatTraiClick();
    EXPECT_EQ(t.w.elements().EditLbIter.text(), "150");
    EXPECT_EQ(t.w.elements().EditErrorNorm.text(), norm);
    EXPECT_TRUE(same(t.engine.WghtHO, trained));

    const std::string file = folder.file("net.txt");
    t.handlers.SaveNetClick(file);
    const std::vector<std::string> lines = readTextFileLines(file);
    EXPECT_EQ(lines[10], "Iteration,150");
    EXPECT_EQ(lines[11], "ErrorNorm," + norm);
}

// However a run ends, between hundreds too, its curve ends with the measurement the window shows,
// and the gauge shows where it ended: full only for a run that went to its end.
TEST(TreloTraining, CurveAndGaugeEndWhereTheRunEnded)
{
    struct Case {
        std::string maxIter;
        long long escapeAt;  // 0 for none
        std::int64_t lastIter;
        int gauge;
    };
    for (const Case& c :
         {Case{"1000", 138, 137, 14}, Case{"1000", 28, 27, 3}, Case{"1000", 251, 250, 25},
          Case{"150", 0, 150, 100}, Case{"1000", 2, 1, 0}}) {
        Training t("0", c.maxIter);
        long long polls = 0;
        t.w.dialogs.escape = [&] { return ++polls == c.escapeAt; };
        t.handlers.BtDatTraiClick();
        ASSERT_FALSE(t.w.Curve.points.empty()) << c.lastIter;
        const CurvePoint& last = t.w.Curve.points.back();
        EXPECT_EQ(last.Iter, c.lastIter);
        EXPECT_EQ(intToText(last.Iter), t.w.elements().EditLbIter.text());
        EXPECT_EQ(errorNormText(last.ErrNorm), t.w.elements().EditErrorNorm.text());
        EXPECT_EQ(t.w.Gauge1.position(), c.gauge) << c.lastIter;
    }
}

TEST(TreloTraining, MaximumQuestionYesThenNo)
{
    Training t("0", "3");
    std::vector<std::string> shown;
    t.w.dialogs.answer = [&](const std::string&) {
        shown.push_back(t.w.elements().EditLbIter.text() + " " +
                        t.w.elements().EditErrorNorm.text());
        return t.w.dialogs.questions.size() == 1;
    };
    t.handlers.BtDatTraiClick();
    EXPECT_EQ(t.w.dialogs.questions, (std::vector<std::string>{Question, Question}));
    EXPECT_EQ(t.w.elements().EditMaxIter.text(), "6");
    EXPECT_EQ(t.w.elements().EditLbIter.text(), "6");
    EXPECT_EQ(t.w.elements().EditIterInc.text(), "3");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].size(), std::string("0 1.2346E-01").size());  // 5 digits at the question
    EXPECT_EQ(t.w.elements().EditErrorNorm.text().size(), std::string("1.2345679E-01").size());
    EXPECT_TRUE(t.handlers.trained());
}

TEST(TreloTraining, ContinuedTrainingKeepsWeightsAndCounter)
{
    Training t("0", "3");
    t.handlers.BtDatTraiClick();
    ASSERT_EQ(t.w.elements().EditLbIter.text(), "3");
    const TWghtTable trained = t.engine.WghtHO;

    t.w.elements().CheckBox1.setChecked(true);
    EXPECT_FALSE(t.w.elements().EditNofHdNd.enabled());
    t.w.elements().EditMaxIter.setText("5");
    t.handlers.BtDatTraiClick();
    EXPECT_EQ(t.reseeds, 1);  // no new draw of weights
    EXPECT_EQ(t.w.elements().EditLbIter.text(), "5");
    EXPECT_EQ(t.w.elements().EditIterInc.text(), "3");  // the increment of the last fresh run
    EXPECT_NE(t.engine.WghtHO[1][1], trained[1][1]);

    t.w.elements().CheckBox1.setChecked(false);
    EXPECT_TRUE(t.w.elements().EditNofHdNd.enabled());
    t.handlers.BtDatTraiClick();
    EXPECT_EQ(t.reseeds, 2);
    EXPECT_EQ(t.w.elements().EditLbIter.text(), "5");
}

TEST(TreloTraining, GaugeRoundsHalvesToEvenAndPaintsOnlyChanges)
{
    struct Case {
        const char* maxIter;
        std::vector<int> positions;  // at each Escape poll
    };
    // Train refuses a maximum below 1; the engine alone holds the gauge at 0 for it.
    for (const Case& c : {Case{"8", {12, 25, 38, 50, 62, 75, 88, 100}}, Case{"-4", {0, 0, 0}},
                          Case{"1000", {0, 0, 0, 0, 0, 1}}}) {
        Training t("0", c.maxIter);
        std::vector<int> seen;
        t.w.dialogs.escape = [&] {
            seen.push_back(t.w.Gauge1.position());
            return seen.size() == c.positions.size();
        };
        t.w.dialogs.answer = [](const std::string&) { return true; };
        t.train(std::string(c.maxIter) == "-4");
        EXPECT_EQ(seen, c.positions) << c.maxIter;
        int changes = 0;
        for (std::size_t i = 0; i < seen.size(); ++i)
            changes += seen[i] != (i == 0 ? 0 : seen[i - 1]);
        EXPECT_EQ(t.w.Gauge1.repaints, changes) << c.maxIter;  // Escape leaves it where it is
    }
}

// The whole-number position is the position of the quotient in Extended, halves to even.
TEST(TreloTraining, GaugePositionIsTheRoundedQuotient)
{
    const auto quotient = [](std::int64_t Iter, std::int64_t MaxIter) {
        const Extended share = static_cast<Extended>(Iter) * 100 / static_cast<Extended>(MaxIter);
        return static_cast<int>(std::clamp(std::nearbyint(share), 0.0L, 100.0L));
    };
    for (const std::int64_t MaxIter : {1, 2, 3, 7, 8, 40, 200, 999, 1000, 60000}) {
        for (std::int64_t Iter = 1; Iter <= MaxIter + 2; ++Iter)
            ASSERT_EQ(gaugePosition(Iter, MaxIter), quotient(Iter, MaxIter))
                << Iter << " of " << MaxIter;
    }
    // Large maxima, around each half of a percent.
    for (const std::int64_t MaxIter :
         {std::int64_t{2147483646}, std::int64_t{4294967294}, std::int64_t{999999999999}}) {
        for (std::int64_t half = 1; half < 200; half += 2) {
            const std::int64_t at = half * MaxIter / 200;
            for (std::int64_t Iter = at - 1; Iter <= at + 1; ++Iter)
                ASSERT_EQ(gaugePosition(Iter, MaxIter), quotient(Iter, MaxIter))
                    << Iter << " of " << MaxIter;
        }
    }
    EXPECT_THROW(gaugePosition(1, 0), DivisionByZero);
}

TEST(TreloTraining, FloatingPointFaultsEndTheRun)
{
    struct Case {
        const char* maxIter;
        std::vector<std::string> samples;
        bool bias;
        const char* messageStart;
    };
    for (const Case& c : {
             Case{"0", {"0,0", "1,1"}, true, "Floating point division by zero"},
             Case{"10", {""}, true, "Invalid floating point operation"},
             Case{"10", {"0,0", "1,1"}, false, "Floating point overflow"},
         }) {
        Training t("0", c.maxIter);
        t.w.elements().MemoLoadData.setLines(c.samples);
        t.w.elements().CheckBox2.setChecked(c.bias);
        t.w.elements().EditThrshld.setText("20000");
        // Train itself refuses a maximum of 0 and no samples: the engine's own faults.
        t.train(std::string(c.maxIter) == "0" || c.samples[0].empty());
        ASSERT_EQ(t.w.dialogs.messages.size(), 1u) << c.messageStart;
        EXPECT_TRUE(t.w.dialogs.messages[0].starts_with(c.messageStart)) << t.w.dialogs.messages[0];
        EXPECT_EQ(t.w.elements().EditLbIter.text(), "0");
        EXPECT_FALSE(t.handlers.trained());
    }
}

}  // namespace

}  // namespace trelo
