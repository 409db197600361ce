// Results text: the estimated outputs behind the inputs of each row to estimate.
#include <gtest/gtest.h>

#include "platform/CommaText.h"
#include "tests/support/TreloWindow.h"

namespace trelo {

namespace {

// Two inputs, one hidden node, two outputs, bias nodes, every weight 0: each output is 0.5 on
// the working scale, mapped back to 0.42 and 1234.5 by the output ranges.
struct Estimation : TreloWindow {
    Estimation()
    {
        conditions("2", "1", "2", true);
        EXPECT_TRUE(training.CndtConfirm());
        w.elements().EditCoefSgm.setText("1.0");
        for (int j = 1; j <= 2; ++j)
            engine.MaxX[j] = 10, engine.MinX[j] = 0;
        engine.MaxY[1] = 0.84L, engine.MinY[1] = 0;
        engine.MaxY[2] = 2469, engine.MinY[2] = 0;
    }
    std::vector<std::string> estimate(const std::vector<std::string>& lines)
    {
        w.elements().MemoResults.setLines(lines);
        EXPECT_TRUE(training.InptConfirm());
        training.EstimateOut();
        return w.elements().MemoResults.lines();
    }
};

TEST(TreloEstimation, WritesOutputsBehindTheInputs)
{
    const std::string expected = "1,2, 0.42000, 1234.50000";
    Estimation t;
    EXPECT_EQ(t.estimate({"1 2", "1,2, 5.00000, 6.00000", "\"1\" 2 extra", ""}),
              (std::vector<std::string>{expected, expected, expected, ""}));
    EXPECT_EQ(t.estimate(t.w.elements().MemoResults.lines()),
              (std::vector<std::string>{expected, expected, expected, ""}));
    EXPECT_EQ(t.w.elements().EditNofEstm.text(), "3");
    // An output of 1000 or more is one item of the line, as the fitting graph reads it back.
    EXPECT_EQ(splitCommaText(expected),
              (std::vector<std::string>{"1", "2", "0.42000", "1234.50000"}));
}

TEST(TreloEstimation, QuotesItemsThatNeedIt)
{
    Estimation t;
    t.conditions("1", "1", "2", true);
    ASSERT_TRUE(t.training.CndtConfirm());
    EXPECT_EQ(t.estimate({"\" 3\"", "4"}),
              (std::vector<std::string>{"\" 3\", 0.42000, 1234.50000", "4, 0.42000, 1234.50000"}));
}

TEST(TreloEstimation, NoRowsChangeNothing)
{
    Estimation t;
    EXPECT_EQ(t.estimate({""}), std::vector<std::string>{""});
    EXPECT_EQ(t.w.elements().EditNofEstm.text(), "0");
}

}  // namespace

}  // namespace trelo
