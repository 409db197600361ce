// "Check the tolerance once per pass": the same draws and updates as the default check, the
// error norm measured in full once every NSmpl updates; and Escape polls within a measurement of
// a large table of samples.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/NumberText.h"
#include "tests/support/TreloSamples.h"
#include "tests/support/TreloWindow.h"

namespace trelo {

namespace {

constexpr int Samples = 40;

struct Trained : TreloWindow {
    Trained(bool perPass, const std::string& maxIter, const std::string& tolerance = "0.004")
    {
        conditions("2", "3", "1", true, tolerance, maxIter);
        w.elements().MemoLoadData.setLines(learnableSamples(Samples, 2, 1, 3));
        w.elements().CBPerPass.setChecked(perPass);
        handlers.BtDatTraiClick();
    }
};

// The per-pass run stops at a full measurement (a multiple of NSmpl updates) at or below the
// tolerance; a default run held to that iteration (tolerance 0, No at the maximum) ends with the
// same weights and texts.
TEST(TreloPerPass, SameUpdatesMeasuredOncePerPass)
{
    const Trained usual(false, "20000");
    const Trained perPass(true, "20000");
    ASSERT_TRUE(usual.w.dialogs.questions.empty());
    ASSERT_TRUE(perPass.w.dialogs.questions.empty());
    const int end = std::stoi(perPass.w.elements().EditLbIter.text());
    EXPECT_EQ(end % Samples, 0);
    EXPECT_GE(end, std::stoi(usual.w.elements().EditLbIter.text()));
    EXPECT_LE(textToExtended(perPass.w.elements().EditErrorNorm.text()), 0.004L);
    // Measured once per pass: about one forward pass per update for the step, one per update
    // for the measurements.
    EXPECT_LE(perPass.engine.forwardPasses(), 3u * static_cast<unsigned>(end));

    const Trained held(false, std::to_string(end), "0");
    EXPECT_EQ(held.w.elements().EditLbIter.text(), perPass.w.elements().EditLbIter.text());
    EXPECT_EQ(held.w.elements().EditErrorNorm.text(), perPass.w.elements().EditErrorNorm.text());
    EXPECT_TRUE(same(held.engine.WghtIH, perPass.engine.WghtIH));
    EXPECT_TRUE(same(held.engine.WghtHO, perPass.engine.WghtHO));
    // The curve holds one point per measurement.
    EXPECT_EQ(perPass.w.Curve.points.size(), static_cast<std::size_t>(end / Samples));
}

// Escape between two per-pass measurements: the end measures the last weights in full, as a
// default run escaped at the same poll does.
TEST(TreloPerPass, EscapeEndsWithAFullMeasurementOfTheLastWeights)
{
    std::vector<std::string> ends;
    for (const bool perPass : {false, true}) {
        TreloWindow t;
        t.conditions("2", "3", "1", true, "0", "1000");
        t.w.elements().MemoLoadData.setLines(learnableSamples(Samples, 2, 1, 3));
        t.w.elements().CBPerPass.setChecked(perPass);
        int polls = 0;
        t.w.dialogs.escape = [&polls] { return ++polls == 57; };
        t.handlers.BtDatTraiClick();
        ends.push_back(t.w.elements().EditLbIter.text() + " " +
                       t.w.elements().EditErrorNorm.text());
    }
    EXPECT_EQ(ends[0], ends[1]);
    EXPECT_EQ(ends[0].substr(0, 3), "56 ");  // Escape before the 57th update
}

// A table of 5000 samples: the measurement polls Escape every 1024 samples, in both modes, and
// an Escape seen there ends the run.
TEST(TreloPerPass, LongMeasurementsPollEscape)
{
    constexpr int Large = 5000;
    for (const bool perPass : {false, true}) {
        SCOPED_TRACE(perPass);
        TreloWindow t;
        t.conditions("2", "3", "1", true, "0", "2");
        t.w.elements().MemoLoadData.setLines(learnableSamples(Samples, 2, 1, 3));
        t.w.elements().CBPerPass.setChecked(perPass);
        t.handlers.BtDatTraiClick();
        TEngine& e = t.engine;
        TSmplTable X(Large, e.SupvX.columns()), Y(Large, e.SupvY.columns());
        for (int r = 1; r <= Large; ++r) {
            std::ranges::copy(e.SupvX[(r - 1) % Samples + 1], X[r].begin());
            std::ranges::copy(e.SupvY[(r - 1) % Samples + 1], Y[r].begin());
        }
        e.SupvX = X;
        e.SupvY = Y;
        t.w.elements().EditNofData.setText(std::to_string(Large));

        // Two iterations: the first measured early (stops at sample 1) or not at all (per pass),
        // the second, at the maximum, in full: four polls inside it.
        int polls = 0;
        t.w.dialogs.escape = [&polls] { return ++polls == 0; };
        t.training.StartComput();
        EXPECT_EQ(polls, 2 + 4);
        EXPECT_EQ(t.w.elements().EditLbIter.text(), "2");

        // Escape at the second poll inside that measurement: the run ends without the question;
        // the end measures in full, still polling (four more).
        polls = 0;
        t.w.dialogs.questions.clear();
        t.w.dialogs.escape = [&polls] { return ++polls == 4; };
        t.training.StartComput();
        EXPECT_EQ(polls, 2 + 2 + 4);
        EXPECT_TRUE(t.w.dialogs.questions.empty());
        EXPECT_EQ(t.w.elements().EditLbIter.text(), "2");
    }
}

}  // namespace

}  // namespace trelo
