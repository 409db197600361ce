// Import Data: what it fills, what it refuses, and training and estimating with held-out rows.
#include <gtest/gtest.h>

#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "tests/support/TreloDataSets.h"
#include "tests/support/TreloWindow.h"

namespace trelo {

namespace {

// What the window shows that an import may change.
struct Shown {
    std::string inputs, hidden, outputs;
    std::vector<std::string> samples, rows;
    bool operator==(const Shown&) const = default;
};

Shown shown(const MemoryDisplay& w)
{
    return {w.elements().EditNofIpNd.text(), w.elements().EditNofHdNd.text(),
            w.elements().EditNofOpNd.text(), w.elements().MemoLoadData.lines(),
            w.elements().MemoResults.lines()};
}

ImportChoice choose(const std::string& inputs, const std::string& outputs,
                    EstimateRows rows = EstimateRows::None, Extended share = 0)
{
    return {inputs, outputs, rows, share};
}

TEST(TreloImport, FillsCountsMemosAndKnownRows)
{
    TempFolder folder;
    const std::string data =
        folder.write("d.csv", "\xEF\xBB\xBFx1;x2;a;b\r\n0,1;0,2;1;0\r\n\r\n0,3;-4;0;1\r\n");
    const std::string rows = folder.write("r.csv", "b,x2,x1,a\n1,5,6,0\n0,7,8,1\n");
    TreloWindow t;
    t.w.elements().EditNofHdNd.setText("4");
    t.handlers.ImportClick(data, choose("", ""));
    EXPECT_EQ(shown(t.w), (Shown{"3", "4", "1", {"0.1,0.2,1,0", "0.3,-4,0,1"}, {}}));
    EXPECT_TRUE(t.handlers.knownRows().empty());

    t.handlers.ImportClick(data, choose("x1, x2", "a-b", EstimateRows::File), rows);
    ASSERT_TRUE(t.w.dialogs.messages.empty()) << t.w.dialogs.messages[0];
    ASSERT_TRUE(t.w.dialogs.messages.empty()) << t.w.dialogs.messages[0];
    EXPECT_EQ(shown(t.w), (Shown{"2", "4", "2", {"0.1,0.2,1,0", "0.3,-4,0,1"}, {"6,5", "8,7"}}));
    EXPECT_EQ(t.handlers.columnNames(), (std::vector<std::string>{"x1", "x2", "a", "b"}));
    EXPECT_EQ(t.handlers.knownRows().inputs, (ValueRows{{6, 5}, {8, 7}}));
    EXPECT_EQ(t.handlers.knownRows().outputs, (ValueRows{{0, 1}, {1, 0}}));

    // Rows without the output columns are estimated without known outputs.
    t.handlers.ImportClick(data, choose("1,2", "3,4", EstimateRows::File),
                           folder.write("n.csv", "x1,x2\n1,2\n"));
    EXPECT_EQ(t.w.elements().MemoResults.lines(), (std::vector<std::string>{"1,2"}));
    EXPECT_TRUE(t.handlers.knownRows().empty());
    t.handlers.BtCndRsetClick();
    EXPECT_TRUE(t.handlers.columnNames().empty());
}

// The engine takes the imported numbers while a memo holds the lines the import gave it, and the
// memo's text once the user has changed it; a network narrower than the table takes the first
// columns either way.
TEST(TreloImport, EditedMemosTrainOnTheirText)
{
    TempFolder folder;
    const std::string data = folder.write("d.csv", "x1,x2,a,b\n1,2,0,1\n3,4,1,0\n5,8,1,1\n");
    const std::string rows = folder.write("r.csv", "x1,x2\n2,3\n4,6\n");
    TreloWindow t;
    t.w.elements().EditNofHdNd.setText("2");
    t.handlers.ImportClick(data, choose("1-2", "3-4", EstimateRows::File), rows);
    ASSERT_TRUE(t.w.dialogs.messages.empty()) << t.w.dialogs.messages[0];
    ASSERT_TRUE(t.training.CndtConfirm());
    ASSERT_TRUE(t.training.DataConfirm());
    EXPECT_EQ(t.engine.MaxX[2], 8);
    EXPECT_NEAR(t.engine.SupvY[1][2], 0.9L, 1e-18L);

    t.w.elements().MemoLoadData.setLine(2, "5,9,1,1");
    t.w.elements().MemoResults.setLine(1, "5,6");
    ASSERT_TRUE(t.training.DataConfirm());
    EXPECT_EQ(t.engine.MaxX[2], 9);
    ASSERT_TRUE(t.training.InptConfirm());
    EXPECT_NEAR(t.engine.EstmX[2][1], 0.9L, 1e-18L);  // 5 tops the first input's range

    t.w.elements().MemoLoadData.setLine(2, "5,8,1,1");
    t.w.elements().EditNofOpNd.setText("1");
    ASSERT_TRUE(t.training.CndtConfirm());
    ASSERT_TRUE(t.training.DataConfirm());
    EXPECT_EQ(t.engine.MaxX[2], 8);
    EXPECT_NEAR(t.engine.SupvY[1][1], 0.1L, 1e-18L);  // column a, not b
    EXPECT_NEAR(t.engine.SupvY[2][1], 0.9L, 1e-18L);
}

TEST(TreloImport, RefusedFileChangesNothing)
{
    TempFolder folder;
    const std::string good = folder.write("g.csv", "x,y\n1,2\n3,4\n");
    struct Case {
        std::string text;
        ImportChoice choice;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a,b,c\n1,2,3\n4,x5,6\n", choose("a,b", "c"),
         "f.csv line 3, column 'b': 'x5' is not a number"},
        {"a,b,c\n1,2,3\n4,5\n", choose("a,b", "c"),
         "f.csv line 3, column 'c': missing (the row has 2 of 3 cells)"},
        {"a,b,c\n1,2,3\n", choose("a,b", "b"), "f.csv: column 'b' is chosen twice"},
        {"a,b,c\n1,2,3\n", choose("a,a", "c"), "f.csv: column 'a' is chosen twice"},
        {"a,b,c\n1,2,3\n", choose("a,d", "c"), "f.csv: no column 'd' (columns 1-3)"},
    };
    for (const Case& c : cases) {
        TreloWindow t;
        t.handlers.ImportClick(good, choose("x", "y"));
        const Shown before = shown(t.w);
        t.handlers.ImportClick(folder.write("f.csv", c.text), c.choice);
        EXPECT_EQ(t.w.dialogs.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(shown(t.w), before) << c.message;
    }
    TreloWindow t;
    t.handlers.ImportClick(folder.file("none.csv"), choose("", ""));
    EXPECT_EQ(t.w.dialogs.messages, std::vector<std::string>{"none.csv: cannot be read"});
}

TEST(TreloImport, TheSeedRepeatsTheHeldOutRows)
{
    TempFolder folder;
    const std::string data = folder.write("c.csv", threeClassCsv(20, 3));
    TreloWindow a, b;
    a.handlers.ImportClick(data, choose("1-4", "5-7", EstimateRows::HeldOut, 0.25L));
    b.handlers.ImportClick(data, choose("1-4", "5-7", EstimateRows::HeldOut, 0.25L));
    EXPECT_EQ(a.w.elements().MemoResults.lines().size(), 15u);
    EXPECT_EQ(a.w.elements().MemoLoadData.lines().size(), 45u);
    EXPECT_EQ(shown(a.w), shown(b.w));
    EXPECT_EQ(a.reseeds, 1);
    b.w.random.setSeedSource([] { return TestSeed + 1; });
    b.handlers.ImportClick(data, choose("1-4", "5-7", EstimateRows::HeldOut, 0.25L));
    EXPECT_NE(shown(a.w), shown(b.w));
}

// Training with held-out rows measures them and changes nothing else; Estimate scores them.
TEST(TreloImport, HeldOutRowsLeaveTrainingAsItWas)
{
    TempFolder folder;
    const std::string data = folder.write("c.csv", threeClassCsv(20, 5));
    TreloWindow a, b;
    for (TreloWindow* t : {&a, &b})
        t->conditions("0", "4", "0", true, "0", "700");
    a.handlers.ImportClick(data, choose("1-4", "5-7", EstimateRows::HeldOut, 0.2L));
    b.w.elements().EditNofIpNd.setText("4");
    b.w.elements().EditNofOpNd.setText("3");
    b.w.elements().CBScaledWeights.setChecked(true);  // as the import ticks it
    b.w.elements().MemoLoadData.setLines(a.w.elements().MemoLoadData.lines());
    b.w.elements().MemoResults.setLines(a.w.elements().MemoResults.lines());
    for (TreloWindow* t : {&a, &b}) {
        t->handlers.BtDatTraiClick();
        t->handlers.BtRslEstmClick();
        ASSERT_TRUE(t->w.dialogs.messages.empty()) << t->w.dialogs.messages[0];
    }
    EXPECT_TRUE(same(a.engine.WghtIH, b.engine.WghtIH));
    EXPECT_TRUE(same(a.engine.WghtHO, b.engine.WghtHO));
    EXPECT_EQ(a.w.elements().EditErrorNorm.text(), b.w.elements().EditErrorNorm.text());
    EXPECT_EQ(a.w.elements().EditLbIter.text(), b.w.elements().EditLbIter.text());
    EXPECT_EQ(a.w.elements().MemoResults.lines(), b.w.elements().MemoResults.lines());
    ASSERT_EQ(a.w.Curve.heldOut.size(), a.w.Curve.points.size());
    for (std::size_t n = 0; n < a.w.Curve.points.size(); ++n)
        EXPECT_EQ(a.w.Curve.heldOut[n].Iter, a.w.Curve.points[n].Iter);
    EXPECT_TRUE(b.w.Curve.heldOut.empty());
    EXPECT_TRUE(a.handlers.heldOutScores().starts_with("RMSE=")) << a.handlers.heldOutScores();
    EXPECT_NE(a.handlers.heldOutScores().find(" Accuracy="), std::string::npos);
    EXPECT_EQ(b.handlers.heldOutScores(), "");
    EXPECT_EQ(a.handlers.trainingNote(), "");
    // The known rows in the results' columns, for the fitting graph: inputs, then known outputs.
    const std::vector<std::string> known = a.handlers.knownLines();
    ASSERT_EQ(known.size(), a.handlers.knownRows().inputs.size());
    for (std::size_t r = 0; r < known.size(); ++r) {
        const std::vector<std::string> items = splitCommaText(known[r]);
        ASSERT_EQ(items.size(), 4u + 3u);
        for (std::size_t j = 0; j < 4; ++j)
            EXPECT_EQ(textToExtended(items[j]), a.handlers.knownRows().inputs[r][j]);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(textToExtended(items[4 + k]), a.handlers.knownRows().outputs[r][k]);
    }
    EXPECT_TRUE(b.handlers.knownLines().empty());

    // Rows edited after the import are no longer the known rows: no scores.
    a.w.elements().MemoResults.setLine(0, "1,1,1,1");
    a.handlers.BtRslEstmClick();
    EXPECT_EQ(a.handlers.heldOutScores(), "");
    EXPECT_TRUE(a.handlers.knownLines().empty());
}

// Held-out outputs opposite to the trained ones get worse as training goes: the run stops K
// measurements after the best and keeps the weights a run to that iteration ends with.
TEST(TreloImport, EarlyStopKeepsTheWeightsOfTheBestMeasurement)
{
    TempFolder folder;
    std::string data = "x,y\n", rows = "x,y\n";
    for (int n = 0; n <= 10; ++n) {
        data += std::to_string(n) + "," + std::to_string(n) + "\n";
        rows += std::to_string(n) + "," + std::to_string(10 - n) + "\n";
    }
    TreloWindow t;
    t.conditions("0", "3", "0", true, "0", "5000");
    t.handlers.ImportClick(folder.write("d.csv", data), choose("x", "y", EstimateRows::File),
                           folder.write("r.csv", rows));
    t.w.elements().CBEarlyStop.setChecked(true);
    t.w.elements().EditPatience.setText("3");
    t.handlers.BtDatTraiClick();
    ASSERT_TRUE(t.w.dialogs.messages.empty()) << t.w.dialogs.messages[0];
    ASSERT_TRUE(t.w.dialogs.questions.empty());  // stopped before the maximum
    const std::string best = t.w.elements().EditLbIter.text();
    const std::int64_t stoppedAt = t.w.Curve.points.back().Iter;
    EXPECT_EQ(stoppedAt, std::stoll(best) + 300);
    EXPECT_EQ(t.handlers.trainingNote(),
              "Stopped at iteration " + std::to_string(stoppedAt) +
                  ": the held-out error had not improved for 3 measurements; kept the weights of "
                  "iteration " +
                  best + " (held-out error norm " +
                  scientificText(t.w.Curve.heldOut[std::stoul(best) / 100].ErrNorm, 5) + ")");

    TreloWindow plain;
    plain.conditions("1", "3", "1", true, "0", best);
    plain.w.elements().CBScaledWeights.setChecked(true);  // as the import ticks it
    plain.w.elements().MemoLoadData.setLines(t.w.elements().MemoLoadData.lines());
    plain.handlers.BtDatTraiClick();
    EXPECT_TRUE(same(t.engine.WghtIH, plain.engine.WghtIH));
    EXPECT_TRUE(same(t.engine.WghtHO, plain.engine.WghtHO));
    EXPECT_EQ(t.w.elements().EditErrorNorm.text(), plain.w.elements().EditErrorNorm.text());
}

// The early stop's count is checked before training; without known outputs the run trains to
// its end as it would without the early stop, and says so.
TEST(TreloImport, EarlyStopCountAndRowsWithoutKnownOutputs)
{
    const struct {
        const char* patience;
        const char* message;
    } refused[] = {
        {"0", "Early stop measurements must be at least 1"},
        {"-2", "Early stop measurements must be at least 1"},
        {"x", "Early stop measurements: 'x' is not a valid integer value"},
    };
    for (const auto& c : refused) {
        TreloWindow t;
        t.conditions("1", "3", "1", true, "0", "300");
        t.w.elements().MemoLoadData.setLines({"0,0", "1,1"});
        t.w.elements().CBEarlyStop.setChecked(true);
        t.w.elements().EditPatience.setText(c.patience);
        t.handlers.BtDatTraiClick();
        EXPECT_EQ(t.w.dialogs.messages, std::vector<std::string>{c.message}) << c.patience;
        EXPECT_EQ(t.w.elements().EditLbIter.text(), "0") << c.patience;
    }

    TreloWindow on, off;
    for (TreloWindow* t : {&on, &off}) {
        t->conditions("1", "3", "1", true, "0", "300");
        t->w.elements().MemoLoadData.setLines({"0,0", "1,1"});
    }
    on.w.elements().CBEarlyStop.setChecked(true);
    on.handlers.BtDatTraiClick();
    off.handlers.BtDatTraiClick();
    EXPECT_TRUE(on.w.dialogs.messages.empty());
    EXPECT_EQ(on.w.elements().EditErrorNorm.text(), off.w.elements().EditErrorNorm.text());
    EXPECT_EQ(on.handlers.trainingNote(),
              "No early stop: the rows to estimate carry no known outputs to measure the held-out "
              "error on");
    EXPECT_EQ(off.handlers.trainingNote(), "");
}

// The same table as comma text and as semicolon text with decimal commas and CRLF.
TEST(TreloImport, BothDialectsGiveTheSameRun)
{
    TempFolder folder;
    const std::string csv = threeClassCsv(15, 11);
    const std::string files[] = {folder.write("a.csv", csv),
                                 folder.write("b.csv", semicolonDialect(csv))};
    TreloWindow a, b;
    TreloWindow* windows[] = {&a, &b};
    for (int n = 0; n < 2; ++n) {
        TreloWindow& t = *windows[n];
        t.conditions("0", "5", "0", true, "0", "500");
        t.handlers.ImportClick(files[n], choose("1-4", "5-7", EstimateRows::HeldOut, 0.2L));
        t.handlers.BtDatTraiClick();
        t.handlers.BtRslEstmClick();
        ASSERT_TRUE(t.w.dialogs.messages.empty()) << t.w.dialogs.messages[0];
    }
    EXPECT_EQ(a.w.elements().EditLbIter.text(), "500");
    EXPECT_EQ(shown(a.w), shown(b.w));
    EXPECT_EQ(a.w.elements().EditErrorNorm.text(), b.w.elements().EditErrorNorm.text());
    EXPECT_EQ(a.handlers.heldOutScores(), b.handlers.heldOutScores());
}

}  // namespace

}  // namespace trelo

namespace trelo {

namespace {

// Export Results: refused before Estimate; then a header of names and a line per row to
// estimate with its inputs, estimates and known outputs.
TEST(TreloExport, WritesTheRowsToEstimateWithAHeader)
{
    TempFolder folder;
    const std::string data = folder.write("c.csv", "x,y\n0,0\n1,1\n0.5,0.25\n0.25,0.5\n");
    const std::string rows = folder.write("r.csv", "x,y\n0.75,0.5\n0.1,0.2\n");
    const std::string out = folder.file("out.csv");
    TreloWindow t;
    t.conditions("0", "2", "0", true, "0", "200");
    t.handlers.ImportClick(data, choose("x", "y", EstimateRows::File), rows);
    t.handlers.ExportClick(out);
    t.handlers.BtDatTraiClick();
    t.handlers.ExportClick(out);
    EXPECT_EQ(t.w.dialogs.messages,
              (std::vector<std::string>{
                  "Export Results: no trained network; click Train and Estimate first",
                  "Export Results: line 1 of Results holds no estimates; click Estimate first"}));
    t.handlers.BtRslEstmClick();
    t.handlers.ExportClick(out);
    ASSERT_EQ(t.w.dialogs.messages.size(), 2u) << t.w.dialogs.messages.back();
    const std::vector<std::string> lines = readTextFileLines(out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "x,\"y estimate\",y");
    const std::vector<std::string> results = t.w.elements().MemoResults.lines();
    for (std::size_t r = 0; r < 2; ++r) {
        const std::vector<std::string> items = splitCommaText(lines[r + 1]);
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(joinCommaText({items[0], items[1]}), joinCommaText(splitCommaText(results[r])));
        EXPECT_EQ(items[2], r == 0 ? "0.50000" : "0.20000");
    }
    t.handlers.ExportClick(std::nullopt);
    EXPECT_EQ(t.w.dialogs.messages.size(), 2u);
}

}  // namespace

}  // namespace trelo
