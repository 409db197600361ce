// The run history: a row for every run that Solve started, however it ended, holding what
// repeats the run and the result the window showed; and the rows as CSV text.
#include <gtest/gtest.h>

#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "tests/zolva/engine/SolveFixture.h"

namespace zolva {

namespace {

struct HistoryFixture : SolveFixture {
    explicit HistoryFixture(const std::string& function = "10-(x-1)^2-(y-2)^2")
        : SolveFixture(function)
    {
        handlers.recordHistory(&history);
    }

    // Solves with Escape pressed at the given poll (one per generation; -1: never).
    void solve(int escapeAtPoll = -1)
    {
        int poll = 0;
        display.dialogs.escape = [=]() mutable { return ++poll == escapeAtPoll; };
        handlers.BtSolvClick();
    }

    RunHistory history{[] { return std::string("2024-05-17 14:03:09"); }};
};

TEST(RunHistory, ARowHoldsTheRunsConditionsSeedAndTheResultItShowedWithAllDigits)
{
    HistoryFixture f;
    f.display.elements().EditNofPop.setText("900");  // limited to 500
    f.display.elements().EditMaxItr.setText("120");
    f.display.elements().RGCnstMthd.setItemIndex(0);
    f.constrain(1, "x+y", "1");
    f.solve();
    ASSERT_EQ(f.history.rows().size(), 1u);
    const HistoryRow& row = f.history.rows()[0];
    EXPECT_EQ(row.seed, 12345u);  // the fixture's seed source
    const std::vector<std::string> texts = historyTexts(row);
    const std::vector<std::string> expectedStart{
        "2024-05-17 14:03:09", "Penalty Function", "500", "8", "120", "12345"};
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 6), expectedStart);
    EXPECT_EQ(texts[12], "completed");

    // The value and X, Y as shown, with every digit: they convert back to what was shown.
    ASSERT_TRUE(row.result);
    EXPECT_EQ(groupedNumberText(textToExtended(texts[6]), 15, 7),
              f.display.elements().EditBestVal.text());
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(groupedNumberText(textToExtended(texts[7 + r]), 12, 5),
                  f.display.elements().EditSolutn[r]->text());
    EXPECT_EQ(textToExtended(texts[6]), row.result->value);
    EXPECT_GT(texts[6].size(), 18u);  // 21 significant digits, not the 15 of the window
    EXPECT_EQ(texts[9] + texts[10] + texts[11], "");  // Z, U and V are not used
}

TEST(RunHistory, ARunThatEndsEarlyKeepsTheResultLastShownAndSaysHow)
{
    struct Case {
        std::string function;
        int escapeAtPoll;
        bool infeasible;
        std::string end;
        bool result;
    };
    const Case cases[] = {
        {"x", -1, true, "completed without a result", false},  // the penalty finds none
        {"10-(x-1)^2-(y-2)^2", 50, false, "Escape after generation 49", false},
        {"10-(x-1)^2-(y-2)^2", 150, false, "Escape after generation 149", true},
        // Discard gives up, and the evaluator's messages: neither reads as an Escape.
        {"10-(x-1)^2-(y-2)^2", -1, true, "no feasible point found in generation 0", false},
        {"ln(x-10)", -1, false, "stopped by an error in generation 0", false},
        {"ln(x+3.5)", -1, false, "stopped by an error in generation 3", false},
    };
    for (const Case& k : cases) {
        HistoryFixture f(k.function);
        f.display.elements().EditMaxItr.setText("500");
        if (k.infeasible)
            f.constrain(1, "x", "-5");
        if (k.function == "x")
            f.display.elements().RGCnstMthd.setItemIndex(0);
        f.solve(k.escapeAtPoll);
        ASSERT_EQ(f.history.rows().size(), 1u) << k.end;
        const HistoryRow& row = f.history.rows()[0];
        EXPECT_EQ(historyTexts(row)[12], k.end);
        EXPECT_EQ(historyTexts(row)[4], "500") << k.end;
        EXPECT_EQ(row.result.has_value(), k.result) << k.end;
        if (row.result) {
            // Shown after generation 100, not the better best of generation 149.
            EXPECT_EQ(groupedNumberText(row.result->value, 15, 7),
                      f.display.elements().EditBestVal.text());
        }
    }
}

TEST(RunHistory, NoRowWhenSolveStartsNoRun)
{
    struct Case {
        const char* what;
        std::function<void(HistoryFixture&)> change;
    };
    const Case cases[] = {
        {"empty population",
         [](HistoryFixture& f) { f.display.elements().EditNofPop.setText(""); }},
        {"no generations", [](HistoryFixture& f) { f.display.elements().EditMaxItr.setText("0"); }},
        {"genes not a number",
         [](HistoryFixture& f) { f.display.elements().EditNofGen.setText("abc"); }},
        {"unreadable function",
         [](HistoryFixture& f) { f.display.elements().EditFunctEqn.setText("x)"); }},
    };
    for (const Case& k : cases) {
        HistoryFixture f;
        k.change(f);
        f.solve();
        EXPECT_EQ(f.display.dialogs.messages.size(), 1u) << k.what;
        EXPECT_TRUE(f.history.rows().empty()) << k.what;
    }
}

TEST(RunHistory, EveryRunAddsItsOwnRowWithTheSeedItBeganFrom)
{
    HistoryFixture f;
    std::uint32_t next = 1000;
    f.random.setSeedSource([&] { return next++; });
    f.display.elements().RGCnstMthd.setItemIndex(-1);
    f.display.elements().EditMaxItr.setText("200");
    f.solve();
    f.solve(10);  // shows nothing: the first run's result is not this run's
    ASSERT_EQ(f.history.rows().size(), 2u);
    EXPECT_EQ(f.history.rows()[0].seed, 1000u);
    EXPECT_EQ(f.history.rows()[1].seed, 1001u);
    EXPECT_TRUE(f.history.rows()[0].result);
    EXPECT_FALSE(f.history.rows()[1].result);
    EXPECT_EQ(historyTexts(f.history.rows()[1])[1], "None");
}

// A continued row counts the generations of the run it continues, so that one run from its seed
// repeats it; a refined row says so.
TEST(RunHistory, ContinuedAndRefinedRunsSaySo)
{
    HistoryFixture f;
    f.solve();  // MaxItr 20
    f.display.elements().CBContinue.setChecked(true);
    f.display.elements().EditMaxItr.setText("15");
    f.solve(4);  // Escape after generation 24, of 35 + 1
    f.solve();  // 15 more: generations 25 to 39, as one run of MaxItr 38 breeds
    f.display.elements().CBContinue.setChecked(false);
    f.display.elements().CBRefine.setChecked(true);
    f.solve();
    f.solve(17);  // 16 polls of generations, then the refinement's first
    f.display.elements().CBContinue.setChecked(true);
    f.display.elements().EditNofGen.setText("9");
    f.solve();  // refused: no row
    ASSERT_EQ(f.history.rows().size(), 5u);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"20", "completed"},
        {"35", "Escape after generation 24, continued"},
        {"38", "completed, continued"},
        {"15", "completed, refined"},
        {"15", "completed, refinement stopped by Escape"}};
    for (std::size_t r = 0; r < expected.size(); ++r) {
        const std::vector<std::string> texts = historyTexts(f.history.rows()[r]);
        EXPECT_EQ(std::pair(texts[4], texts[12]), expected[r]) << r;
        EXPECT_EQ(texts[5], "12345") << r;
    }
}

TEST(RunHistory, CsvQuotesFieldsThatHoldBlanksCommasOrQuotes)
{
    HistoryRow complete{.time = "2024-05-17 14:03:09",
                        .method = 1,
                        .population = 100,
                        .genes = 30,
                        .generations = 200,
                        .seed = 4294967295u,
                        .result = HistoryResult{8, {0.25L, -2.5L, {}, {}, -1E-3L}},
                        .end = RunEnd::Completed,
                        .lastGeneration = 201,
                        .continued = false,
                        .refined = false,
                        .robust = false,
                        .refineEscaped = false,
                        .problem =
                            ProblemText{.function = "x*y",
                                        .conditions = {},
                                        .upper = {},
                                        .lower = {},
                                        .constraints = {ConstraintText{}, {true, "x+y", "10"}},
                                        .settings = {},
                                        .names = {},
                                        .source = {}}};
    HistoryRow escaped{.time = "Fri, 17 \"May\"",
                       .method = 0,
                       .population = 6,
                       .genes = 8,
                       .generations = 20,
                       .seed = 0,
                       .result = std::nullopt,
                       .end = RunEnd::Escaped,
                       .lastGeneration = 3,
                       .continued = false,
                       .refined = false,
                       .robust = false,
                       .refineEscaped = false,
                       .problem = {}};
    const std::vector<HistoryRow> rows{complete, escaped};
    const std::string heads = "Time,Method,Population,Genes,Generations,Seed,Value,X,Y,Z,U,V,End,"
                              "\"Function; constraints\"\n";
    const std::string completeLine =
        "\"2024-05-17 14:03:09\",\"Discard and generate\",100,30,200,"
        "4294967295,8,0.25,-2.5,,,-0.000999999999999999999958,completed,\"x*y; x+y < 10\"\n";
    const std::string escapedLine = "\"Fri, 17 \"\"May\"\"\",\"Penalty Function\",6,8,20,0,,,,,,,"
                                    "\"Escape after generation 3\",\n";
    EXPECT_EQ(historyCsv(rows, true), heads + completeLine + escapedLine);
    EXPECT_EQ(historyCsv({escaped}, false), escapedLine);

    // Each line splits back into the row's texts.
    for (const HistoryRow& row : rows) {
        std::string line = historyCsv({row}, false);
        line.pop_back();
        EXPECT_EQ(splitCommaText(line), historyTexts(row));
    }
}

}  // namespace

}  // namespace zolva
