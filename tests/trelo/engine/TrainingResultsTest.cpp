// Seeded training runs checked to the digit: the iteration where each run ends, the error norm
// texts it shows on the way and at the end, and the estimates of the trained network. Any change
// in the error norm, the sample draw or the weight update moves these numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/NumberText.h"
#include "tests/support/TreloWindow.h"

namespace trelo {

namespace {

struct TrainingRun {
    const char* name;
    const char *inputs, *hidden, *outputs;
    bool bias;
    const char *threshold, *tolerance, *maxIter;
    std::vector<std::string> samples;
    int yes;  // questions answered Yes before the first No
    std::vector<std::string> rowsToEstimate;
};

struct Outcome {
    std::string iteration, errorNorm;
    std::vector<std::string> shown;  // 5-digit norm texts: iterations 100 to 300, questions
    std::vector<std::string> results;
};

Outcome train(const TrainingRun& run)
{
    TreloWindow t;
    t.conditions(run.inputs, run.hidden, run.outputs, run.bias, run.tolerance, run.maxIter);
    t.w.elements().EditThrshld.setText(run.threshold);
    t.w.elements().MemoLoadData.setLines(run.samples);
    t.w.elements().MemoResults.setLines(run.rowsToEstimate);
    Outcome outcome;
    long long polls = 0;
    t.w.dialogs.escape = [&] {
        if (++polls % 100 == 0 && polls <= 300)
            outcome.shown.push_back(t.w.elements().EditErrorNorm.text());
        return false;
    };
    t.w.dialogs.answer = [&](const std::string&) {
        outcome.shown.push_back("? " + t.w.elements().EditErrorNorm.text());
        return static_cast<int>(t.w.dialogs.questions.size()) <= run.yes;
    };
    t.handlers.BtDatTraiClick();
    t.handlers.BtRslEstmClick();
    EXPECT_TRUE(t.w.dialogs.messages.empty()) << run.name;
    outcome.iteration = t.w.elements().EditLbIter.text();
    outcome.errorNorm = t.w.elements().EditErrorNorm.text();
    outcome.results = t.w.elements().MemoResults.lines();
    return outcome;
}

// y = x * x on eleven points of 0..1.
std::vector<std::string> squares()
{
    std::vector<std::string> lines;
    for (int n = 0; n <= 10; ++n)
        lines.push_back(std::to_string(n / 10.0) + "," + std::to_string(n * n / 100.0));
    return lines;
}

const std::vector<std::string> AndOr = {"0 0 0 0", "0 1 0 1", "1 0 0 1", "1 1 1 1"};

TEST(TreloTrainingResults, SeededRunsEndWhereTheyDid)
{
    struct Case {
        TrainingRun run;
        Outcome expected;
    };
    const Case cases[] = {
        {{"squares, bias, tolerance reached",
          "1",
          "3",
          "1",
          true,
          "0",
          "0.002",
          "20000",
          squares(),
          0,
          {"0.25", "0.65"}},
         {"5783",
          "1.9980005E-03",
          {"6.9518E-02", "6.9490E-02", "6.8851E-02"},
          {"0.25, 0.06223", "0.65, 0.47157"}}},
        {{"and/or, threshold, never reached",
          "2",
          "2",
          "2",
          false,
          "0.5",
          "0.0001",
          "250",
          AndOr,
          1,
          {"1 1", "0 1"}},
         {"500",
          "2.1232664E-01",
          {"2.3082E-01", "2.1844E-01", "? 2.1526E-01", "2.1378E-01", "? 2.1233E-01"},
          {"1,1, 0.36493, 0.90980", "0,1, 0.35860, 0.83254"}}},
        {{"and/or, bias, ends at the maximum",
          "2",
          "3",
          "2",
          true,
          "0",
          "0",
          "120",
          AndOr,
          0,
          {"0 0"}},
         {"120", "2.9188707E-01", {"2.4126E-01", "? 2.9189E-01"}, {"0,0, 0.20740, 0.46911"}}},
    };
    for (const Case& c : cases) {
        const Outcome got = train(c.run);
        EXPECT_EQ(got.iteration, c.expected.iteration) << c.run.name;
        EXPECT_EQ(got.errorNorm, c.expected.errorNorm) << c.run.name;
        EXPECT_EQ(got.shown, c.expected.shown) << c.run.name;
        EXPECT_EQ(got.results, c.expected.results) << c.run.name;
    }
}

// y = x1 + x2 on a 5 x 5 grid of 0..1: the trained network estimates it between the grid points,
// where the untrained one is far off.
TEST(TreloTrainingResults, LearnsTheSumOfTwoInputs)
{
    std::vector<std::string> grid;
    for (int a = 0; a <= 4; ++a)
        for (int b = 0; b <= 4; ++b)
            grid.push_back(std::to_string(a / 4.0) + " " + std::to_string(b / 4.0) + " " +
                           std::to_string((a + b) / 4.0));
    const std::vector<std::string> rows = {"0.1 0.1", "0.3 0.6", "0.9 0.2", "0.8 0.7"};
    const Extended sums[] = {0.2L, 0.9L, 1.1L, 1.5L};
    const auto largestError = [&](const Outcome& outcome) {
        Extended largest = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const std::string& line = outcome.results[r];
            const Extended estimate = textToExtended(line.substr(line.rfind(' ') + 1));
            largest = std::max(largest, std::fabs(estimate - sums[r]));
        }
        return largest;
    };

    const Outcome trained =
        train({"sum", "2", "3", "1", true, "0", "0.001", "20000", grid, 0, rows});
    EXPECT_EQ(trained.iteration, "6324");
    EXPECT_EQ(trained.errorNorm, "9.9397707E-04");
    EXPECT_LT(largestError(trained), 0.12L);

    const Outcome untrained = train({"sum", "2", "3", "1", true, "0", "1", "1", grid, 0, rows});
    EXPECT_GT(largestError(untrained), 0.3L);
}

}  // namespace

}  // namespace trelo
