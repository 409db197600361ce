// Held-out rows: their error norm in ErrorNorm's meaning, their estimates, scores, best weights.
#include <gtest/gtest.h>

#include <span>
#include <tuple>

#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "tests/support/TreloWindow.h"
#include "trelo/engine/HeldOut.h"

namespace trelo {

namespace {

TEST(TreloHeldOutScores, RmsePerOutputAndAccuracy)
{
    struct Case {
        const char* name;
        ValueRows estimates, known;
        std::vector<Extended> rmse;
        std::optional<Extended> accuracy;
    };
    const std::vector<Case> cases = {
        {"one output", {{1}, {3}}, {{2}, {3}}, {std::sqrt(0.5L)}, std::nullopt},
        {"two outputs",
         {{0.9L, 0.1L}, {0.6L, 0.4L}},
         {{1, 0}, {0, 1}},
         {std::sqrt((0.01L + 0.36L) / 2), std::sqrt((0.01L + 0.36L) / 2)},
         0.5L},
        {"three classes",
         {{0.1L, 0.8L, 0.1L}, {0.2L, 0.3L, 0.5L}, {0.7L, 0.2L, 0.1L}},
         {{0, 1, 0}, {0, 0, 1}, {0, 1, 0}},
         {std::sqrt((0.01L + 0.04L + 0.49L) / 3), std::sqrt((0.04L + 0.09L + 0.64L) / 3),
          std::sqrt((0.01L + 0.25L + 0.01L) / 3)},
         2.0L / 3},
        {"equal estimates count for the first column",
         {{0.5L, 0.5L}},
         {{0, 1}},
         {0.5L, 0.5L},
         0.0L},
    };
    for (const Case& c : cases) {
        const HeldOutScores scores = scoreRows(c.estimates, c.known);
        ASSERT_EQ(scores.rmse.size(), c.rmse.size()) << c.name;
        for (std::size_t k = 0; k < c.rmse.size(); ++k)
            EXPECT_NEAR(static_cast<double>(scores.rmse[k]), static_cast<double>(c.rmse[k]), 1e-15)
                << c.name << " output " << k;
        EXPECT_EQ(scores.accuracy, c.accuracy) << c.name;
    }
    EXPECT_EQ(scoresText({{0.5L, 1234.5L}, 0.96667L}), "RMSE=0.50000,1234.50000 Accuracy=0.96667");
    EXPECT_EQ(scoresText({{0.25L}, std::nullopt}), "RMSE=0.25000");
}

// A small trained network: 2 inputs, 3 hidden nodes, 2 outputs.
struct TrainedWindow : TreloWindow {
    TrainedWindow()
    {
        conditions("2", "3", "2", true, "0", "300");
        w.elements().MemoLoadData.setLines(
            {"0,0,1,5", "1,0,0,7", "0,1,0.5,6", "1,1,0.25,5.5", "0.5,0.5,1,8"});
        handlers.BtDatTraiClick();
    }
    KnownRows samples() const
    {
        return {{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5L, 0.5L}},
                {{1, 5}, {0, 7}, {0.5L, 6}, {0.25L, 5.5L}, {1, 8}}};
    }
};

TEST(TreloHeldOutNorm, SupervisedRowsGiveTheErrorNorm)
{
    TrainedWindow t;
    ASSERT_TRUE(t.w.dialogs.messages.empty()) << t.w.dialogs.messages[0];
    const HeldOutSet heldOut(t.engine, t.samples(), 1.0L);
    const Convergence measured = t.engine.EstCnvrgnce(5, 1.0L, 0, 0);
    EXPECT_EQ(heldOut.norm(t.engine, 1.0L, 0), measured.ErrNorm);
    EXPECT_EQ(scientificText(measured.ErrNorm, 8), t.w.elements().EditErrorNorm.text());
}

TEST(TreloHeldOutNorm, EstimatesAreThoseOfEstimate)
{
    TrainedWindow t;
    t.w.elements().MemoResults.setLines({"0.25,0.75", "1,0.5"});
    t.handlers.BtRslEstmClick();
    const KnownRows rows{{{0.25L, 0.75L}, {1, 0.5L}}, {{0, 0}, {0, 0}}};
    const ValueRows estimates = estimateRows(t.engine, rows, 1.0L, 1.0L, 0);
    for (std::size_t r = 0; r < 2; ++r) {
        const std::vector<std::string> items =
            splitCommaText(t.w.elements().MemoResults.line(static_cast<int>(r)));
        ASSERT_EQ(items.size(), 4u);
        EXPECT_EQ(items[2], plainNumberText(estimates[r][0], 12, 5));
        EXPECT_EQ(items[3], plainNumberText(estimates[r][1], 12, 5));
    }
}

// Patience counts passes through the samples (here 100 updates each), not measurements: early
// in a run the run stops at the first measurement two passes or more after the best one.
TEST(TreloBestWeights, KeepsTheBestAndStopsAfterPatiencePasses)
{
    TrainedWindow t;
    BestWeights best(2, 100);
    const TWghtTable first = t.engine.WghtIH;
    EXPECT_TRUE(best.record(t.engine, 100, 0.5L));
    t.engine.WghtIH[1][1] += 1;
    t.engine.AccHOTable[1][1] = 0.25L;
    const TWghtTable second = t.engine.WghtIH;
    const TWghtTable secondAcc = t.engine.AccHOTable;
    EXPECT_TRUE(best.record(t.engine, 150, 0.4L));  // better: kept
    t.engine.WghtIH[1][1] += 1;
    t.engine.AccHOTable[1][1] = 0.5L;
    t.engine.Updates = 250;
    EXPECT_TRUE(best.record(t.engine, 200, 0.4L));  // equal is no better: half a pass after
    EXPECT_TRUE(best.record(t.engine, 349, 0.45L));  // 199 updates: not yet 2 passes
    EXPECT_FALSE(best.record(t.engine, 350, 0.45L));  // 2 passes: stop
    EXPECT_EQ(best.bestIter(), 150);
    EXPECT_EQ(best.bestNorm(), 0.4L);
    best.restore(t.engine);  // the network of iteration 150, whole
    EXPECT_TRUE(same(t.engine.WghtIH, second));
    EXPECT_FALSE(same(t.engine.WghtIH, first));
    EXPECT_TRUE(same(t.engine.AccHOTable, secondAcc));
    EXPECT_EQ(t.engine.Updates, 150);
}

// On-line training lingers on plateaus: the validation error may stay above its best for many
// passes and then fall well below it. The wait grows with the run: a best measurement after
// 3000 updates (30 passes of 100) is kept until 3000 updates more have gone by without a better
// one, not only the 10 passes of patience.
TEST(TreloBestWeights, TheWaitGrowsWithTheRun)
{
    TrainedWindow t;
    struct Measurement {
        std::int64_t Iter;
        Extended norm;
        bool goOn;
    };
    const Measurement plateau[] = {
        {100, 0.5L, true},
        {500, 0.3L, true},
        {1499, 0.31L, true},
        {1500, 0.3L, false},
    };
    const Measurement lateFall[] = {
        {500, 0.3L, true},  {3000, 0.2L, true},  {4000, 0.21L, true},  {5999, 0.22L, true},
        {6000, 0.1L, true}, {11999, 0.2L, true}, {12000, 0.2L, false},
    };
    for (const auto& [name, measurements, bestIter] :
         {std::tuple{"patience, early in the run", std::span<const Measurement>(plateau), 500},
          std::tuple{"as long as the run to the best", std::span<const Measurement>(lateFall),
                     6000}}) {
        BestWeights best(10, 100);
        for (const Measurement& m : measurements)
            EXPECT_EQ(best.record(t.engine, m.Iter, m.norm), m.goOn) << name << " at " << m.Iter;
        EXPECT_EQ(best.bestIter(), bestIter) << name;
    }
}

}  // namespace

}  // namespace trelo
