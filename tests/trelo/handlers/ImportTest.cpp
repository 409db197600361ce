// Import Data: what it fills, what it refuses, and training and estimating with held-out rows.
#include <gtest/gtest.h>

#include <algorithm>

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

ImportChoice withValidation(ImportChoice choice, Extended share)
{
    choice.validation = share;
    return choice;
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
    EXPECT_EQ(t.w.dialogs.messages,
              std::vector<std::string>{"none.csv: cannot be read (no such file)"});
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

// The validation rows come out of the rows left for training, after the held-out rows are drawn:
// the rows to estimate stay what they are without them, and the seed repeats the draw.
TEST(TreloImport, ValidationRowsAreDrawnFromTheTrainingRows)
{
    TempFolder folder;
    std::string csv = "x,y\n";
    for (int n = 1; n <= 20; ++n)
        csv += std::to_string(n) + "," + std::to_string(3 * n) + "\n";
    const std::string data = folder.write("v.csv", csv);
    const ImportChoice heldOut = choose("x", "y", EstimateRows::HeldOut, 0.25L);
    TreloWindow plain, a, b;
    plain.handlers.ImportClick(data, heldOut);
    a.handlers.ImportClick(data, withValidation(heldOut, 0.2L));
    b.handlers.ImportClick(data, withValidation(heldOut, 0.2L));
    ASSERT_TRUE(a.w.dialogs.messages.empty()) << a.w.dialogs.messages[0];
    EXPECT_EQ(a.w.elements().MemoResults.lines(), plain.w.elements().MemoResults.lines());
    const std::vector<std::string> validation = rowLines(a.handlers.validationRows());
    EXPECT_EQ(validation.size(), 3u);  // 0.2 of the 15 rows left
    EXPECT_EQ(a.w.elements().MemoLoadData.lines().size(), 12u);
    // Every row left for training is either trained on or a validation row, never both.
    std::vector<std::string> both = a.w.elements().MemoLoadData.lines();
    both.insert(both.end(), validation.begin(), validation.end());
    std::sort(both.begin(), both.end());
    std::vector<std::string> left = plain.w.elements().MemoLoadData.lines();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(both, left);
    EXPECT_EQ(rowLines(b.handlers.validationRows()), validation);
    EXPECT_EQ(shown(a.w), shown(b.w));
    EXPECT_EQ(a.reseeds, 1);

    // Without rows to estimate the share is drawn from every row, after a reseed too.
    TreloWindow alone;
    alone.handlers.ImportClick(data, withValidation(choose("x", "y"), 0.25L));
    EXPECT_EQ(alone.handlers.validationRows().inputs.size(), 5u);
    EXPECT_EQ(alone.w.elements().MemoLoadData.lines().size(), 15u);
    EXPECT_EQ(alone.reseeds, 1);

    // A share must leave rows on both sides.
    const struct {
        Extended share;
        const char* message;
    } refused[] = {
        {0.01L, "v.csv: the validation share takes none of the 15 rows to train on"},
        {0.98L, "v.csv: the validation share takes all 15 rows to train on, leaving none"},
    };
    for (const auto& c : refused) {
        TreloWindow t;
        t.handlers.ImportClick(data, withValidation(heldOut, c.share));
        EXPECT_EQ(t.w.dialogs.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(t.w.elements().MemoLoadData.lines(), std::vector<std::string>{""});
    }
}

// An import and a load start the window's figures anew: the counts, the error norm, the gauge
// and the curve of the data before are gone. An import ticks the once-per-pass check.
TEST(TreloImport, ImportAndLoadForgetTheFiguresOfTheDataBefore)
{
    TempFolder folder;
    const std::string data = folder.write("c.csv", threeClassCsv(10, 4));
    const std::string conditions =
        folder.write("c.txt", "Inputs,1\nHidden,2\nOutputs,1\nThreshold,0\nBias,true\nTolerance,0\n"
                              "MaxIteration,250\nSamples\n0,0\n1,1\nEstimate\n0.5\n");
    const auto train = [](TreloWindow& t) {
        t.handlers.BtDatTraiClick();
        t.handlers.BtRslEstmClick();
        ASSERT_TRUE(t.w.dialogs.messages.empty()) << t.w.dialogs.messages[0];
        ASSERT_NE(t.w.elements().EditNofData.text(), "0");
        ASSERT_NE(t.w.elements().EditNofEstm.text(), "0");
        ASSERT_NE(t.w.elements().EditErrorNorm.text(), "0");
        ASSERT_FALSE(t.w.Curve.points.empty());
        t.w.Gauge1.setPosition(37);  // as after Escape
    };
    const auto forgotten = [](const TreloWindow& t, const std::string& after) {
        for (const Field* field : {&t.w.elements().EditNofData, &t.w.elements().EditNofEstm,
                                   &t.w.elements().EditErrorNorm})
            EXPECT_EQ(field->text(), "0") << after;
        EXPECT_EQ(t.w.Gauge1.position(), 0) << after;
        EXPECT_TRUE(t.w.Curve.points.empty()) << after;
    };
    TreloWindow t;
    t.handlers.OpenFlClick(conditions);
    EXPECT_FALSE(t.w.elements().CBPerPass.checked());
    train(t);
    t.handlers.ImportClick(data, choose("1-4", "5-7", EstimateRows::HeldOut, 0.2L));
    forgotten(t, "import");
    EXPECT_TRUE(t.w.elements().CBPerPass.checked());
    t.w.elements().EditMaxIter.setText("100");
    train(t);
    t.w.dialogs.answer = [](const std::string&) { return true; };  // replace the work
    t.handlers.OpenFlClick(conditions);
    forgotten(t, "load");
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

// Early stopping watches the validation rows, set aside from the training rows: measured once
// per pass, the run stops at the first pass K passes (or, when longer, the run up to the best)
// after the best validation measurement and keeps the network that a run to that iteration ends
// with: its weights, acceleration, iteration and error norm. The rows to estimate decide nothing:
// with or without known outputs the run is the same.
TEST(TreloImport, EarlyStopWatchesTheValidationRows)
{
    TempFolder folder;
    std::string data = "x,y\n", rows = "x,y\n", inputsOnly = "x\n";
    for (int n = 0; n <= 20; ++n) {
        const int wobble = (n * 7) % 5;  // outputs the inputs explain only in part
        data += std::to_string(n) + "," + std::to_string(n + 3 * wobble) + "\n";
        rows += std::to_string(n) + "," + std::to_string(20 - n) + "\n";
        inputsOnly += std::to_string(n) + "\n";
    }
    const ImportChoice choice = withValidation(choose("x", "y", EstimateRows::File), 0.3L);
    TreloWindow known, unknown;
    for (auto [t, rowsFile] : {std::pair{&known, rows}, std::pair{&unknown, inputsOnly}}) {
        t->conditions("0", "3", "0", true, "0", "20000");
        t->handlers.ImportClick(folder.write("d.csv", data), choice,
                                folder.write("r.csv", rowsFile));
        t->w.elements().CBEarlyStop.setChecked(true);
        t->w.elements().EditPatience.setText("3");
        t->handlers.BtDatTraiClick();
        ASSERT_TRUE(t->w.dialogs.messages.empty()) << t->w.dialogs.messages[0];
        ASSERT_TRUE(t->w.dialogs.questions.empty());  // stopped before the maximum
    }
    const MemoryCurve& curve = known.w.Curve;
    ASSERT_EQ(curve.validation.size(), curve.points.size());
    EXPECT_EQ(curve.heldOut.size(), curve.points.size());
    EXPECT_TRUE(unknown.w.Curve.heldOut.empty());
    const std::int64_t pass = std::stoll(known.w.elements().EditNofData.text());
    EXPECT_EQ(pass, 15);  // 21 rows less 0.3 of them
    for (std::size_t n = 0; n < curve.points.size(); ++n)
        EXPECT_EQ(curve.points[n].Iter, static_cast<std::int64_t>(n + 1) * pass);
    const auto best = std::min_element(
        curve.validation.begin(), curve.validation.end(),
        [](const CurvePoint& a, const CurvePoint& b) { return a.ErrNorm < b.ErrNorm; });
    const std::string bestIter = intToText(best->Iter);
    const std::int64_t stoppedAt = curve.points.back().Iter;
    const std::int64_t wait = std::max(3 * pass, best->Iter);
    EXPECT_EQ(stoppedAt, best->Iter + wait);
    EXPECT_EQ(known.w.elements().EditLbIter.text(), bestIter);
    EXPECT_EQ(known.handlers.trainingNote(),
              "Stopped at iteration " + intToText(stoppedAt) +
                  ": the validation error had not improved for " + intToText(wait / pass) +
                  " passes (at least 3 and as many as up to its best); kept the weights of "
                  "iteration " +
                  bestIter + " (validation error norm " + scientificText(best->ErrNorm, 5) + ")");
    EXPECT_EQ(unknown.handlers.trainingNote(), known.handlers.trainingNote());
    EXPECT_TRUE(same(known.engine.WghtIH, unknown.engine.WghtIH));
    EXPECT_TRUE(same(known.engine.WghtHO, unknown.engine.WghtHO));

    TreloWindow plain;
    plain.conditions("1", "3", "1", true, "0", bestIter);
    plain.w.elements().CBScaledWeights.setChecked(true);  // as the import ticks it
    plain.w.elements().MemoLoadData.setLines(known.w.elements().MemoLoadData.lines());
    plain.handlers.BtDatTraiClick();
    EXPECT_TRUE(same(known.engine.WghtIH, plain.engine.WghtIH));
    EXPECT_TRUE(same(known.engine.WghtHO, plain.engine.WghtHO));
    EXPECT_TRUE(same(known.engine.AccIHTable, plain.engine.AccIHTable));
    EXPECT_TRUE(same(known.engine.AccHOTable, plain.engine.AccHOTable));
    EXPECT_EQ(known.engine.Updates, plain.engine.Updates);
    EXPECT_EQ(known.engine.LastErrNorm, plain.engine.LastErrNorm);
    EXPECT_EQ(known.w.elements().EditErrorNorm.text(), plain.w.elements().EditErrorNorm.text());

    // Continued, the kept network trains on from its own iteration, on a new curve.
    const std::int64_t kept = best->Iter;
    const int starts = curve.starts;
    known.w.elements().CheckBox1.setChecked(true);
    known.handlers.BtDatTraiClick();
    EXPECT_EQ(curve.starts, starts + 1);
    ASSERT_FALSE(curve.points.empty());
    EXPECT_EQ(curve.points.front().Iter, kept + pass);
}

// The early stop's count is checked before training, and so are the validation rows it watches:
// without them it refuses to train rather than decide on the rows to estimate.
TEST(TreloImport, EarlyStopNeedsItsCountAndValidationRows)
{
    TempFolder folder;
    const std::string data = folder.write("c.csv", threeClassCsv(10, 4));
    const char* const noValidation =
        "Early stopping watches the validation rows: import a table with a validation share of "
        "the training rows, or untick the early stop";
    const struct {
        const char* patience;
        Extended validation;
        const char* message;
    } refused[] = {
        {"0", 0.2L, "Early stop passes must be at least 1"},
        {"-2", 0.2L, "Early stop passes must be at least 1"},
        {"x", 0.2L, "Early stop passes: 'x' is not a valid integer value"},
        {"3", 0, noValidation},
    };
    for (const auto& c : refused) {
        TreloWindow t;
        t.conditions("0", "3", "0", true, "0", "300");
        t.handlers.ImportClick(
            data, withValidation(choose("1-4", "5-7", EstimateRows::HeldOut, 0.2L), c.validation));
        t.w.elements().CBEarlyStop.setChecked(true);
        t.w.elements().EditPatience.setText(c.patience);
        t.handlers.BtDatTraiClick();
        EXPECT_EQ(t.w.dialogs.messages, std::vector<std::string>{c.message}) << c.patience;
        EXPECT_EQ(t.w.elements().EditLbIter.text(), "0") << c.patience;
        EXPECT_FALSE(t.handlers.trained()) << c.patience;
    }
    // Samples typed or loaded have no validation rows either.
    TreloWindow typed;
    typed.conditions("1", "3", "1", true, "0", "300");
    typed.w.elements().MemoLoadData.setLines({"0,0", "1,1"});
    typed.w.elements().CBEarlyStop.setChecked(true);
    typed.handlers.BtDatTraiClick();
    EXPECT_EQ(typed.w.dialogs.messages, std::vector<std::string>{noValidation});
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

// A class column's outputs are named after its classes: the export's header, the known outputs
// as 0 and 1, and the status line after the rows a missing cell left out.
TEST(TreloExport, ClassOutputsNameTheColumns)
{
    TempFolder folder;
    const std::string data =
        folder.write("k.csv", "x,kind\n0,low\n1,high\nNA,low\n0.2,low\n0.9,high\n");
    const std::string rows = folder.write("r.csv", "x,kind\n0.1,low\n0.8,high\n");
    const std::string out = folder.file("out.csv");
    TreloWindow t;
    t.conditions("0", "2", "0", true, "0", "200");
    ImportChoice choice = choose("x", "kind", EstimateRows::File);
    choice.skipMissing = true;
    t.handlers.ImportClick(data, choice, rows);
    ASSERT_TRUE(t.w.dialogs.messages.empty()) << t.w.dialogs.messages[0];
    EXPECT_EQ(t.w.elements().EditNofOpNd.text(), "2");
    // In a fresh window the tolerance left at 0 is filled, and the note says so too.
    EXPECT_EQ(t.handlers.summaryText(), "1 row with a missing cell skipped\nConditions not set "
                                        "were filled so that Train trains: Tolerance of "
                                        "Convergence 0.001");
    t.handlers.BtDatTraiClick();
    t.handlers.BtRslEstmClick();
    t.handlers.ExportClick(out);
    const std::vector<std::string> lines = readTextFileLines(out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "x,\"low estimate\",\"high estimate\",low,high");
    EXPECT_TRUE(lines[2].ends_with(",0.00000,1.00000")) << lines[2];
    EXPECT_NE(t.handlers.summaryText().find("Accuracy="), std::string::npos)
        << t.handlers.summaryText();
}

// An input of one value is kept: the network has an input for every chosen column, the status
// notes it, and a row to estimate whose value in it differs is estimated as if it held that value.
// Samples typed into the memo keep today's refusal.
TEST(TreloImport, InputsOfOneValueTrainAndEstimate)
{
    TempFolder folder;
    std::string csv = "blank,x,y\n";
    for (int n = 0; n <= 10; ++n)
        csv += "0," + std::to_string(n) + "," + std::to_string(n * n) + "\n";
    const std::string data = folder.write("d.csv", csv);
    const std::string rows = folder.write("r.csv", "blank,x\n0,3\n16,3\n-2.5,3\n0,7\n");
    TreloWindow t;
    t.conditions("0", "3", "0", true, "0", "300");
    t.handlers.ImportClick(data, choose("blank,x", "y", EstimateRows::File), rows);
    ASSERT_TRUE(t.w.dialogs.messages.empty()) << t.w.dialogs.messages[0];
    EXPECT_EQ(t.w.elements().EditNofIpNd.text(), "2");
    EXPECT_EQ(t.handlers.importNote(),
              "d.csv: column 1 'blank' holds one value only; it carries no information and is "
              "kept as an input of a fixed value");
    t.handlers.BtDatTraiClick();
    t.handlers.BtRslEstmClick();
    ASSERT_TRUE(t.w.dialogs.messages.empty()) << t.w.dialogs.messages[0];
    EXPECT_TRUE(t.handlers.trained());
    const std::vector<std::string> lines = t.w.elements().MemoResults.lines();
    ASSERT_EQ(lines.size(), 4u);
    const auto estimateOf = [](const std::string& line) { return splitCommaText(line).at(2); };
    EXPECT_EQ(estimateOf(lines[1]), estimateOf(lines[0]));
    EXPECT_EQ(estimateOf(lines[2]), estimateOf(lines[0]));
    EXPECT_NE(estimateOf(lines[3]), estimateOf(lines[0]));

    // The samples edited in the memo are refused as before.
    t.w.elements().MemoLoadData.setLine(0, "0,0,0.5");
    t.handlers.BtDatTraiClick();
    EXPECT_EQ(t.w.dialogs.messages,
              std::vector<std::string>{
                  "Column 1 of the supervised data has one value only; ranges need two"});
}

}  // namespace

}  // namespace trelo
