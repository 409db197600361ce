// The learning rate and momentum fields: checked before training, read by it, reset by All
// Clear; momentum speeds training up.
#include <gtest/gtest.h>

#include "tests/support/TreloWindow.h"

namespace trelo {

namespace {

// y = x1 + x2 on a 5 x 5 grid of 0..1.
std::vector<std::string> sumGrid()
{
    std::vector<std::string> lines;
    for (int a = 0; a <= 4; ++a)
        for (int b = 0; b <= 4; ++b)
            lines.push_back(std::to_string(a / 4.0) + " " + std::to_string(b / 4.0) + " " +
                            std::to_string((a + b) / 4.0));
    return lines;
}

TEST(TreloLearningRates, RefusedWithAMessageNamingTheField)
{
    struct Case {
        const char *rate, *momentum, *message;
    };
    for (const Case& c : {
             Case{"0", "0.0", "Learning Rate \"0\" must be a number above 0"},
             Case{"-0.1", "0.0", "Learning Rate \"-0.1\" must be a number above 0"},
             Case{"fast", "0.0", "Learning Rate \"fast\" must be a number above 0"},
             Case{"0.3", "1", "Momentum \"1\" must be a number from 0 up to but not including 1"},
             Case{"0.3", "-1e-9",
                  "Momentum \"-1e-9\" must be a number from 0 up to but not including 1"},
             Case{"0.3", "", "Momentum \"\" must be a number from 0 up to but not including 1"},
         }) {
        TreloWindow t;
        t.conditions("1", "1", "1", true, "1");
        t.w.elements().MemoLoadData.setLines({"0,0", "1,1"});
        t.w.elements().EditRlxParm.setText(c.rate);
        t.w.elements().EditAccParm.setText(c.momentum);
        t.handlers.BtDatTraiClick();
        EXPECT_EQ(t.w.dialogs.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(t.w.elements().EditLbIter.text(), "0");
        EXPECT_EQ(t.w.elements().EditNofData.text(), "0");  // refused before anything was read
        EXPECT_EQ(t.reseeds, 0);
        EXPECT_FALSE(t.handlers.trained());
    }
    for (const char* momentum : {"0", "0.999"}) {
        TreloWindow t;
        t.conditions("1", "1", "1", true, "1");
        t.w.elements().MemoLoadData.setLines({"0,0", "1,1"});
        t.w.elements().EditRlxParm.setText("1e-6");
        t.w.elements().EditAccParm.setText(momentum);
        t.handlers.BtDatTraiClick();
        EXPECT_TRUE(t.w.dialogs.messages.empty()) << momentum;
        EXPECT_TRUE(t.handlers.trained()) << momentum;
    }
}

// One step from the same drawn weights with two learning rates: the step of the hidden bias
// node's output weight is the rate times the output error d (h = 1), kept in the acceleration
// table, and the fields keep what the user typed.
TEST(TreloLearningRates, TrainReadsThemAndAllClearResetsThem)
{
    const auto oneStep = [](const char* rate) {
        auto t = std::make_unique<TreloWindow>();
        EXPECT_EQ(t->w.elements().EditRlxParm.text(), "0.3");
        EXPECT_EQ(t->w.elements().EditAccParm.text(), "0.0");
        t->conditions("1", "1", "1", true, "0", "1");
        t->w.elements().MemoLoadData.setLines({"0,0", "1,1"});
        t->w.elements().EditRlxParm.setText(rate);
        t->w.elements().EditAccParm.setText("0.5");
        t->handlers.BtDatTraiClick();
        EXPECT_EQ(t->w.elements().EditRlxParm.text(), rate);
        EXPECT_EQ(t->w.elements().EditAccParm.text(), "0.5");
        return t;
    };
    const auto quarter = oneStep("0.25");
    const auto usual = oneStep("0.3");
    const Extended d = quarter->engine.AccHOTable[2][1] * 4;
    EXPECT_NE(d, 0);
    EXPECT_EQ(usual->engine.AccHOTable[2][1], 0.3L * d);

    quarter->handlers.BtCndRsetClick();
    EXPECT_EQ(quarter->w.elements().EditRlxParm.text(), "0.3");
    EXPECT_EQ(quarter->w.elements().EditAccParm.text(), "0.0");
}

// The same seeded problem, trained to the same tolerance: heavy-ball momentum 0.9 needs at most a
// fifth of the iterations of none.
TEST(TreloLearningRates, MomentumReachesTheToleranceInFewerIterations)
{
    std::vector<std::string> iterations;
    for (const char* momentum : {"0.0", "0.5", "0.9"}) {
        TreloWindow t;
        t.conditions("2", "3", "1", true, "0.001", "20000");
        t.w.elements().MemoLoadData.setLines(sumGrid());
        t.w.elements().EditAccParm.setText(momentum);
        t.handlers.BtDatTraiClick();
        EXPECT_TRUE(t.w.dialogs.questions.empty()) << momentum;  // reached before the maximum
        iterations.push_back(t.w.elements().EditLbIter.text());
    }
    EXPECT_EQ(iterations, (std::vector<std::string>{"6324", "3197", "630"}));
    EXPECT_LE(5 * std::stoi(iterations[2]), std::stoi(iterations[0]));
}

}  // namespace

}  // namespace trelo
