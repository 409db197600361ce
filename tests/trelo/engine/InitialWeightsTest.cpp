// Initial weights in [0, 1) or scaled to the layer: the draw, and what it means for a wide
// network.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "tests/support/TreloWindow.h"

namespace trelo {

namespace {

// Scaled weights are the same draws as the classic ones, each u mapped to (2u - 1) / sqrt(n) for a
// node with n inputs (bias slot included): 3 for the hidden nodes, 4 for the output node.
TEST(TreloInitialWeights, ScaledDrawsMapTheSameDrawsIntoTheFanInBound)
{
    TreloWindow t;
    t.conditions("2", "3", "1", true);
    ASSERT_TRUE(t.training.CndtConfirm());
    t.engine.Init = InitialWeights::Scaled;
    t.engine.GnrtIniWght();
    Random expected;
    expected.setSeed(TestSeed);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(t.engine.WghtIH[i][j], (2 * expected.nextReal() - 1) / std::sqrt(3.0L))
                << i << "," << j;
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(t.engine.WghtHO[j][1], (2 * expected.nextReal() - 1) / std::sqrt(4.0L)) << j;
}

// 300 rows of 30 inputs in 0..1, two classes split by the sign of (first 15) - (last 15), one
// output per class.
std::vector<std::string> twoClassRows()
{
    Random values;
    values.setSeed(7);
    std::vector<std::string> lines;
    for (int r = 0; r < 300; ++r) {
        std::string line;
        Extended margin = 0;
        for (int i = 0; i < 30; ++i) {
            const Extended x = values.nextReal();
            margin += i < 15 ? x : -x;
            line += plainNumberText(x, 12, 5) + ",";
        }
        line += margin > 0 ? "1,0" : "0,1";
        lines.push_back(line);
    }
    return lines;
}

// A 30-40-2 network, learning rate 0.1 and momentum 0.5, 40 passes measured once per pass: from
// weights in [0, 1) every sigmoid saturates and the error norm stays near 0.82 (one output at 1
// where 0.1 is wanted: 0.8 squared); scaled to the layer it learns.
TEST(TreloInitialWeights, WideNetworkLearnsOnlyFromScaledWeights)
{
    const std::vector<std::string> rows = twoClassRows();
    const auto trainedNorm = [&rows](bool scaled) {
        TreloWindow t;
        t.conditions("30", "40", "2", true, "0", "12000");
        t.w.elements().EditRlxParm.setText("0.1");
        t.w.elements().EditAccParm.setText("0.5");
        t.w.elements().CBPerPass.setChecked(true);
        t.w.elements().CBScaledWeights.setChecked(scaled);
        t.w.elements().MemoLoadData.setLines(rows);
        t.handlers.BtDatTraiClick();
        EXPECT_TRUE(t.w.dialogs.messages.empty());
        EXPECT_EQ(t.engine.Init, scaled ? InitialWeights::Scaled : InitialWeights::ZeroToOne);
        return t.engine.LastErrNorm;
    };
    const Extended classic = trainedNorm(false);
    const Extended scaled = trainedNorm(true);
    EXPECT_GT(classic, 0.6L);
    EXPECT_LT(scaled, 0.15L);
}

// The box rides on a condition file's line 8: written when ticked, and a file without it clears
// the box; Import Data ticks it and All Clear clears it.
TEST(TreloInitialWeights, ConditionFileImportAndAllClearSetTheBox)
{
    TempFolder folder;
    TreloWindow t;
    CheckBox& box = t.w.elements().CBScaledWeights;
    t.conditions("1", "2", "1", true);
    t.w.elements().MemoLoadData.setLines({"0,0", "1,1"});
    box.setChecked(true);
    t.handlers.SaveCndClick(folder.file("scaled.txt"));
    const std::vector<std::string> saved = readTextFileLines(folder.file("scaled.txt"));
    ASSERT_GE(saved.size(), 8u);
    EXPECT_EQ(saved[7], "Samples,LearningRate,0.3,Momentum,0.0,InitialWeights,scaled");
    box.setChecked(false);
    t.handlers.SaveCndClick(folder.file("classic.txt"));
    EXPECT_EQ(readTextFileLines(folder.file("classic.txt"))[7],
              "Samples,LearningRate,0.3,Momentum,0.0");

    t.handlers.BtCndLoadClick(folder.file("scaled.txt"));
    EXPECT_TRUE(box.checked());
    t.handlers.BtCndLoadClick(folder.file("classic.txt"));
    EXPECT_FALSE(box.checked());

    const std::string table = folder.write("t.csv", {"a,b,c", "1,2,3", "2,1,4", "3,3,1"});
    t.handlers.ImportClick(table, ImportChoice{}, std::nullopt);
    EXPECT_TRUE(t.w.dialogs.messages.empty());
    EXPECT_TRUE(box.checked());
    t.handlers.BtCndRsetClick();
    EXPECT_FALSE(box.checked());
}

}  // namespace

}  // namespace trelo
