// Graph > Response's numbers: profiles and map grids are Estimate's values to the last bit, the
// distance to the nearest training row is measured in range-scaled units, and the best setting is
// the one Zolva finds on the exported problem.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TreloWindow.h"
#include "trelo/engine/MeasuredRegion.h"
#include "trelo/engine/ResponseGrid.h"
#include "trelo/handlers/BestSetting.h"
#include "trelo/handlers/ResponseCsv.h"
#include "zolva/handlers/DisplayHandlers.h"
#include "zolva/handlers/MemoryDisplay.h"

namespace trelo {

namespace {

// Samples of a smooth, peaked function of `inputs` inputs on ranges that are no round numbers.
std::vector<std::string> peakSamples(int inputs)
{
    std::vector<std::string> lines;
    for (int n = 0; n < 40; ++n) {
        std::vector<std::string> items;
        Extended sum = 0;
        for (int i = 1; i <= inputs; ++i) {
            // Example: n=1 and i=1 give (1*4)%13=4, so v = 2.3+2.8+0.01 = 5.11. The values span
            // 2.3 to 10.7, plus 0.01*i.
            const Extended v = 2.3L + 0.7L * ((n * (i + 3)) % 13) + 0.01L * i;
            // The first output falls with the squared distance from 6 in every input, so it peaks
            // inside the ranges. The 0.3*n term keeps it from being a pure function of the inputs.
            sum += (v - 6) * (v - 6);
            items.push_back(exactText(v));
        }
        items.push_back(exactText(50 - sum + 0.3L * n));
        items.push_back(exactText(std::sin(sum / 9) * 20));
        lines.push_back(joinCommaText(items));
    }
    return lines;
}

struct TrainedWindow : TreloWindow {
    TrainedWindow(int inputs, bool bias, const std::string& threshold)
    {
        // Every network here has six hidden nodes and two outputs, so both profile outputs 1 and 2
        // exist.
        conditions(intToText(inputs), "6", "2", bias, "0", "400");
        w.elements().EditThrshld.setText(threshold);
        w.elements().MemoLoadData.setLines(peakSamples(inputs));
        handlers.BtDatTraiClick();
        EXPECT_TRUE(handlers.trained()) << testing::PrintToString(w.dialogs.messages);
    }
};

TEST(TreloResponse, ProfilesAndMapAreEstimatesToTheLastBit)
{
    struct Case {
        int inputs;
        bool bias;
        const char* threshold;
        int output;
    };
    for (const Case c : {Case{2, true, "0", 1}, Case{3, false, "0.35", 2}, Case{5, true, "0", 2}}) {
        SCOPED_TRACE(c.inputs);
        TrainedWindow t(c.inputs, c.bias, c.threshold);
        const ResponseModel model(t.engine, t.handlers.nodeFunction(), c.output);
        std::vector<Extended> point;
        for (int i = 1; i <= c.inputs; ++i)
            point.push_back(t.engine.MinX[i] + (t.engine.MaxX[i] - t.engine.MinX[i]) / 3);

        ValueRows points;
        std::vector<Extended> values;
        for (const Profile& p : responseProfiles(model, point, 7)) {
            // Every profile adds seven points, so the running count gives the index of the input
            // being varied. Example: after the first profile, 7/7 = 1.
            const auto i = points.size() / 7;
            for (std::size_t k = 0; k < p.x.size(); ++k) {
                std::vector<Extended> at = point;
                at[i] = p.x[k];
                points.push_back(at);
                values.push_back(p.estimate[k]);
            }
        }
        const int up = c.inputs;
        // The map varies input 1 across and the last input down, on a 5-step grid. With one input
        // less, index up-1 would coincide with index 0.
        const ResponseMap map = responseMap(model, point, 1, up, 5);
        for (std::size_t r = 0; r < map.ys.size(); ++r)
            for (std::size_t col = 0; col < map.xs.size(); ++col) {
                std::vector<Extended> at = point;
                at[0] = map.xs[col];
                at[static_cast<std::size_t>(up - 1)] = map.ys[r];
                points.push_back(at);
                values.push_back(map.value(col, r));
            }
        // All profile and map points are estimated in one call, and each must match bit for bit.
        const std::vector<Extended> expected = t.estimates(points, c.output);
        ASSERT_EQ(values.size(), expected.size());
        for (std::size_t n = 0; n < values.size(); ++n)
            EXPECT_EQ(values[n], expected[n]) << "point " << n;
    }
}

TEST(TreloResponse, SweepCoversTheRangeWithExactEnds)
{
    // Four values from 141 to 203.3 must land exactly on both ends. The step is 62.3/3, about
    // 20.767.
    const std::vector<Extended> s = sweep(141, 203.3L, 4);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s.front(), 141);
    EXPECT_EQ(s.back(), 203.3L);
    EXPECT_NEAR(static_cast<double>(s[1]), 141 + 62.3 / 3, 1e-12);
}

TEST(TreloResponse, NearestRowInRangeScaledUnits)
{
    // Ranges 0..10, 0..100 and one input of a single value, which adds nothing.
    TNodeRow Max(3), Min(3);
    // The bounds are indexed from 1, like the engine's MaxX and MinX.
    Max[1] = 10, Max[2] = 100, Max[3] = 7;
    Min[1] = 0, Min[2] = 0, Min[3] = 7;
    const ValueRows rows = {{0, 0, 7}, {10, 100, 7}, {4, 20, 7}, {5, 45, 7}};
    struct Case {
        std::vector<Extended> point;
        std::size_t row;
        Extended distance;
    };
    // (5, 30): rows at (0.5, 0.3), (0.5, 0.7), (0.1, 0.1) and (0, 0.15) scaled.
    for (const Case& c : {Case{{5, 30, 9}, 2, std::sqrt(0.02L)}, Case{{5, 44, 7}, 3, 0.01L},
                          Case{{10, 100, 0}, 1, 0}, Case{{0, 10, 7}, 0, 0.1L}}) {
        const auto nearest = nearestRow(rows, c.point, Max, Min, 3);
        ASSERT_TRUE(nearest);
        EXPECT_EQ(nearest->row, c.row);
        EXPECT_NEAR(static_cast<double>(nearest->distance), static_cast<double>(c.distance), 1e-15);
    }
    // With no rows there is no nearest row, so an empty result comes back.
    EXPECT_FALSE(nearestRow({}, std::vector<Extended>{1, 2, 3}, Max, Min, 3));
}

// The result Zolva's window shows after opening `problemText` and solving from `seed`.
zolva::ShownResult zolvaSolves(const std::string& problemText, std::uint32_t seed)
{
    TempFolder folder;
    // The problem text goes through a real file, so Zolva reads it exactly as a user would open
    // it.
    const std::string file = folder.write("exported.txt", problemText);
    zolva::MemoryDisplay display;
    Random random;
    zolva::DisplayHandlers handlers(display.elements(), random, display.typedWork());
    handlers.OpenFilesRt(file);
    display.elements().EditSeed.setText(intToText(seed));
    handlers.BtSolvClick();
    // Any dialog during opening or solving fails the test.
    EXPECT_TRUE(display.dialogs.messages.empty())
        << testing::PrintToString(display.dialogs.messages);
    // When no result is shown, a default ShownResult is returned.
    return handlers.shownResult().value_or(zolva::ShownResult{});
}

TEST(TreloResponse, BestSettingIsZolvasOnTheExportedProblem)
{
    for (const bool minimise : {false, true}) {
        SCOPED_TRACE(minimise);
        TrainedWindow t(2, true, "0");
        const ProblemChoice choice{1, minimise};
        const ExportedProblem problem = t.handlers.problemFile(choice);
        ASSERT_EQ(problem.error, "");
        // The search uses seed 7, and Zolva is then solved from seed 7 too, so both runs should
        // reach the same point.
        const BestSetting best = searchBestSetting(problem.text, minimise, 7);
        ASSERT_EQ(best.error, "");
        ASSERT_EQ(best.point.size(), 2u);

        const zolva::ShownResult zolva = zolvaSolves(problem.text, 7);
        // The exported function is negated for minimising, so Zolva's value is negated back before
        // it is compared with best.value.
        EXPECT_EQ(best.value, minimise ? -zolva.value : zolva.value);
        EXPECT_EQ(best.point[0], zolva.values[0]);
        EXPECT_EQ(best.point[1], zolva.values[1]);
        // The value is the network's estimate there, and it lies within the ranges.
        const ResponseModel model(t.engine, t.handlers.nodeFunction(), 1);
        // The reported value must be the model's estimate at the point, exactly.
        EXPECT_EQ(best.value, model.estimate(best.point));
        for (int i = 1; i <= 2; ++i) {
            EXPECT_GE(best.point[static_cast<std::size_t>(i - 1)], t.engine.MinX[i]);
            EXPECT_LE(best.point[static_cast<std::size_t>(i - 1)], t.engine.MaxX[i]);
        }
    }
}

TEST(TreloResponse, BestSettingLinesNameTheNearestRowAndTheRegion)
{
    TrainedWindow t(2, true, "0");
    const ResponseModel model(t.engine, t.handlers.nodeFunction(), 1);
    ASSERT_EQ(t.handlers.responseRows().training.size(), 40u);
    const Network& n = t.engine;
    // The two rows are the maximum corner and the minimum corner of the training ranges.
    const ValueRows rows = {{n.MaxX[1], n.MaxX[2]}, {n.MinX[1], n.MinX[2]}};
    const ResponseNames names{{"a", "b"}, "out"};
    BestSetting best{0, rows[1], {}};
    // Moving the first input by 0.3 of its range puts the point 0.3 scaled from row index 1. That
    // row is listed as "training row 2", counted from 1.
    best.point[0] += (n.MaxX[1] - n.MinX[1]) * 0.3L;  // 0.3 of a range away
    best.value = model.estimate(best.point);
    // With the region limit at 0.5 the point counts as near, so four lines and no warning follow.
    const std::vector<std::string> near = bestSettingLines(model, best, names, rows, 0.5L);
    ASSERT_EQ(near.size(), 4u);
    EXPECT_EQ(near[0], "Best setting: out estimate = " + exactText(best.value));
    EXPECT_EQ(near[1], "a = " + exactText(best.point[0]));
    EXPECT_EQ(near[3], "Nearest measured row: training row 2 (a " + exactFixedText(rows[1][0]) +
                           ", b " + exactFixedText(rows[1][1]) + "), distance 0.3000");
    // At the 0.1 limit the 0.3 distance exceeds it, and a fifth line warns that the setting lies
    // outside the measured region.
    const std::vector<std::string> far = bestSettingLines(model, best, names, rows, 0.1L);
    ASSERT_EQ(far.size(), 5u);
    EXPECT_EQ(far[4], "The best setting lies outside the measured region (distance above 0.1000)");
}

}  // namespace

}  // namespace trelo
