// The status line says what belongs to the network the window holds now: how its run ended, what
// an import filled in, and the held-out scores of its own estimates only.
#include <gtest/gtest.h>

#include "tests/support/TreloDataSets.h"
#include "tests/support/TreloWindow.h"

namespace trelo {

namespace {

const char* const ScoresLine = "Rows to estimate against their known outputs: RMSE=";

bool holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

ImportChoice heldOut()
{
    return {"1-4", "5-7", EstimateRows::HeldOut, 0.2L};
}

// A Train, an import and every load (condition file, network) start the status line anew: the
// scores of the estimates before belong to another network.
TEST(TreloStatusLine, TrainImportAndLoadsDropTheScoresBefore)
{
    TempFolder folder;
    const std::string data = folder.write("c.csv", threeClassCsv(10, 4));
    const std::string conditions =
        folder.write("c.txt", "Inputs,1\nHidden,2\nOutputs,1\nThreshold,0\nBias,true\nTolerance,0\n"
                              "MaxIteration,20\nSamples\n0,0\n1,1\nEstimate\n0.5\n");
    TreloWindow t;
    t.w.dialogs.answer = [](const std::string& question) {
        return question.starts_with("Replace ");  // No at the maximum
    };
    const std::string network = folder.file("n.txt");
    const auto scored = [&t, &data] {
        t.handlers.ImportClick(data, heldOut());
        t.w.elements().EditMaxIter.setText("300");
        t.handlers.BtDatTraiClick();
        t.handlers.BtRslEstmClick();
        ASSERT_TRUE(t.w.dialogs.messages.empty()) << t.w.dialogs.messages[0];
        ASSERT_TRUE(holds(t.handlers.summaryText(), ScoresLine)) << t.handlers.summaryText();
    };

    scored();
    t.handlers.BtDatTraiClick();
    EXPECT_FALSE(holds(t.handlers.summaryText(), ScoresLine)) << "Train";
    EXPECT_EQ(t.handlers.heldOutScores(), "");

    scored();
    t.handlers.SaveNetClick(network);
    t.handlers.ImportClick(data, heldOut());
    EXPECT_FALSE(holds(t.handlers.summaryText(), ScoresLine)) << "Import";
    // An import starts the figures anew, the iteration among them.
    EXPECT_EQ(t.w.elements().EditLbIter.text(), "0");

    scored();
    t.handlers.OpenNetClick(network);
    EXPECT_FALSE(holds(t.handlers.summaryText(), ScoresLine)) << "Open Network";

    scored();
    t.handlers.OpenFlClick(conditions);
    EXPECT_FALSE(holds(t.handlers.summaryText(), ScoresLine)) << "Open file";
    EXPECT_EQ(t.handlers.summaryText(), "");
}

// A run that Escape or No at the maximum ends says where it stopped and with which error norm,
// the figures the fields show; a converged run needs no word.
TEST(TreloStatusLine, SaysWhereEscapeOrTheMaximumStoppedTheRun)
{
    TreloWindow t;
    t.conditions("1", "2", "1", true, "0", "250");
    t.w.elements().MemoLoadData.setLines({"0,0", "1,1"});
    const auto stoppedLine = [&t](const std::string& why) {
        return "Stopped at iteration " + t.w.elements().EditLbIter.text() + ": " + why +
               "; error norm " + t.w.elements().EditErrorNorm.text();
    };

    t.handlers.BtDatTraiClick();  // No at the maximum
    EXPECT_EQ(t.w.dialogs.questions, std::vector<std::string>{"Over Max Iteration.  Continue?"});
    EXPECT_EQ(t.w.elements().EditLbIter.text(), "250");
    EXPECT_EQ(t.handlers.summaryText(), stoppedLine("the maximum iteration, not continued"));

    int polls = 0;
    t.w.dialogs.escape = [&polls] { return ++polls > 120; };
    t.handlers.BtDatTraiClick();
    const std::string iteration = t.w.elements().EditLbIter.text();
    EXPECT_NE(iteration, "250");
    EXPECT_NE(iteration, "0");
    EXPECT_EQ(t.handlers.summaryText(), stoppedLine("Escape pressed"));

    t.w.dialogs.escape = nullptr;
    t.w.elements().EditTolranc.setText("1");  // converges at once
    t.handlers.BtDatTraiClick();
    EXPECT_EQ(t.handlers.summaryText(), "");
}

// In a window as it opens, an import fills the conditions still at 0 with values that train,
// and says so; values the user typed stay, and so does everything after a load.
TEST(TreloStatusLine, ImportFillsTheConditionsAFreshWindowLeftAtZero)
{
    TempFolder folder;
    const std::string data = folder.write("c.csv", threeClassCsv(10, 4));
    const auto conditions = [](const TreloWindow& t) {
        return std::vector<std::string>{t.w.elements().EditNofHdNd.text(),
                                        t.w.elements().EditTolranc.text(),
                                        t.w.elements().EditMaxIter.text()};
    };

    TreloWindow fresh;
    fresh.handlers.ImportClick(data, heldOut());
    EXPECT_EQ(conditions(fresh), (std::vector<std::string>{"4", "0.001", "60000"}));
    EXPECT_EQ(fresh.handlers.summaryText(),
              "Conditions not set were filled so that Train trains: Number of Nodes on Hidden "
              "Layer 4, Tolerance of Convergence 0.001, Maximum Iteration 60000");
    fresh.w.elements().EditMaxIter.setText("5");
    fresh.handlers.BtDatTraiClick();  // trains with the fields as they are now: no more word
    EXPECT_FALSE(holds(fresh.handlers.summaryText(), "Conditions not set"))
        << fresh.handlers.summaryText();
    fresh.w.elements().EditMaxIter.setText("0");
    fresh.handlers.ImportClick(data, heldOut());  // the conditions were set by the first
    EXPECT_EQ(conditions(fresh), (std::vector<std::string>{"4", "0.001", "0"}));
    EXPECT_EQ(fresh.handlers.summaryText(), "");

    TreloWindow typed;
    typed.w.elements().EditTolranc.setText("0.05");
    typed.w.elements().EditMaxIter.setText("");
    typed.handlers.ImportClick(data, heldOut());
    EXPECT_EQ(conditions(typed), (std::vector<std::string>{"4", "0.05", "60000"}));
    EXPECT_TRUE(holds(typed.handlers.summaryText(),
                      "filled so that Train trains: Number of Nodes on Hidden Layer 4, Maximum "
                      "Iteration 60000"))
        << typed.handlers.summaryText();

    TreloWindow loaded;
    loaded.handlers.OpenFlClick(
        folder.write("z.txt", "Inputs,1\nHidden,0\nOutputs,1\nThreshold,0\nBias,true\n"
                              "Tolerance,0\nMaxIteration,0\nSamples\n0,0\n1,1\nEstimate\n0.5\n"));
    loaded.handlers.ImportClick(data, heldOut());
    EXPECT_EQ(conditions(loaded), (std::vector<std::string>{"0", "0", "0"}));
    // After All Clear the window is fresh again.
    loaded.w.dialogs.answer = [](const std::string&) { return true; };
    loaded.handlers.BtCndRsetClick();
    loaded.handlers.ImportClick(data, heldOut());
    EXPECT_EQ(conditions(loaded), (std::vector<std::string>{"4", "0.001", "60000"}));
}

// A network without hidden nodes is allowed and trains, and the status line says what it can
// learn.
TEST(TreloStatusLine, ZeroHiddenNodesAreNamed)
{
    TreloWindow t;
    t.conditions("1", "0", "1", true, "1", "50");
    t.handlers.BtDatTraiClick();  // refused: no samples, no run to speak of
    EXPECT_EQ(t.w.dialogs.messages.size(), 1u);
    EXPECT_EQ(t.handlers.summaryText(), "");
    t.w.dialogs.messages.clear();
    t.w.elements().MemoLoadData.setLines({"0,0", "1,1"});
    t.handlers.BtDatTraiClick();
    EXPECT_TRUE(t.w.dialogs.messages.empty());
    EXPECT_TRUE(t.handlers.trained());
    EXPECT_EQ(t.handlers.summaryText(), "0 hidden nodes: each output sees only the bias node and "
                                        "learns one value, the same estimate for every row");
    t.w.elements().EditNofHdNd.setText("1");
    t.handlers.BtDatTraiClick();
    EXPECT_EQ(t.handlers.summaryText(), "");
}

}  // namespace

}  // namespace trelo
