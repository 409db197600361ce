// Saved networks and saved conditions: what is saved opens again bit for bit, a refused network
// file changes nothing and names its file and line.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/TextLines.h"
#include "tests/support/TreloSamples.h"
#include "tests/support/TreloWindow.h"

namespace trelo {

namespace {

// The rows to estimate mix space and comma separators and end in an empty line, so estimating and
// reopening must each handle every form.
const std::vector<std::string> RowsToEstimate = {"0.1 0.2", "0.7,0.4", "1.5 -0.2", ""};

// A 2-3-2 network trained with momentum on learnable samples, then estimated.
struct Trained : TreloWindow {
    // Momentum 0.5 leaves nonzero steps in both acceleration tables, so reopening has those tables
    // to restore as well as the weights; training runs before estimating, and no dialog message
    // may appear.
    Trained()
    {
        conditions("2", "3", "2", true, "0.001", "700");
        w.elements().EditAccParm.setText("0.5");
        w.elements().MemoLoadData.setLines(learnableSamples(30, 2, 2, 5));
        w.elements().MemoResults.setLines(RowsToEstimate);
        handlers.BtDatTraiClick();
        handlers.BtRslEstmClick();
        EXPECT_TRUE(w.dialogs.messages.empty());
    }
};

// Everything a window shows, and the engine's tables.
struct Snapshot {
    std::vector<std::string> texts;
    std::vector<bool> states;
    TWghtTable IH, HO, accIH, accHO;
    int NofIpNd, NofHdNd, NofOpNd;

    explicit Snapshot(TreloWindow& t)
        : IH(t.engine.WghtIH), HO(t.engine.WghtHO), accIH(t.engine.AccIHTable),
          accHO(t.engine.AccHOTable), NofIpNd(t.engine.NofIpNd), NofHdNd(t.engine.NofHdNd),
          NofOpNd(t.engine.NofOpNd)
    {
        // Texts and states are compared position by position, so both snapshots must list the
        // fields in this order, then the memo lines, then the two check boxes and the trained
        // flag.
        MemoryDisplay& w = t.w;
        for (const Field* f :
             {&w.elements().EditNofIpNd, &w.elements().EditNofHdNd, &w.elements().EditNofOpNd,
              &w.elements().EditThrshld, &w.elements().EditTolranc, &w.elements().EditMaxIter,
              &w.elements().EditNofData, &w.elements().EditNofEstm, &w.elements().EditErrorNorm,
              &w.elements().EditLbIter, &w.elements().EditCoefSgm, &w.elements().EditRlxParm,
              &w.elements().EditAccParm, &w.elements().EditIterInc}) {
            texts.push_back(f->text());
            states.push_back(f->enabled());
        }
        for (const Memo* m : {&w.elements().MemoLoadData, &w.elements().MemoResults})
            for (const std::string& line : m->lines())
                texts.push_back(line);
        states.push_back(w.elements().CheckBox1.checked());
        states.push_back(w.elements().CheckBox2.checked());
        states.push_back(t.handlers.trained());
    }
    // Weight tables go through same() and the node counts and both vectors through ==, so any
    // difference in a shown text, enabled state, check box, trained flag or table value makes two
    // snapshots unequal.
    bool operator==(const Snapshot& o) const
    {
        return texts == o.texts && states == o.states && same(IH, o.IH) && same(HO, o.HO) &&
               same(accIH, o.accIH) && same(accHO, o.accHO) && NofIpNd == o.NofIpNd &&
               NofHdNd == o.NofHdNd && NofOpNd == o.NofOpNd;
    }
};

TEST(TreloNetworkFile, OpensBitForBitAndGoesOn)
{
    TempFolder folder;
    const std::string file = folder.file("net.txt");
    // Saving needs a trained network; Trained has already trained and estimated.
    Trained saved;
    saved.handlers.SaveNetClick(file);
    ASSERT_TRUE(saved.w.dialogs.messages.empty());

    // The receiving window starts from All Clear, with the same rows typed for estimation.
    TreloWindow opened;
    opened.handlers.BtCndRsetClick();
    opened.w.elements().MemoResults.setLines(RowsToEstimate);
    // Opening asks whether to replace the typed rows; only questions beginning with Replace are
    // answered yes, and rfind at position 0 serves as a prefix test.
    opened.w.dialogs.answer = [](const std::string& question) {  // over the typed rows
        return question.rfind("Replace ", 0) == 0;
    };
    opened.handlers.OpenNetClick(file);
    ASSERT_TRUE(opened.w.dialogs.messages.empty()) << opened.w.dialogs.messages[0];
    opened.handlers.BtRslEstmClick();
    // Estimating the same typed rows from the opened network gives the same result lines as the
    // saved window.
    EXPECT_EQ(opened.w.elements().MemoResults.lines(), saved.w.elements().MemoResults.lines());
    EXPECT_TRUE(same(opened.engine.WghtIH, saved.engine.WghtIH));
    EXPECT_TRUE(same(opened.engine.WghtHO, saved.engine.WghtHO));
    EXPECT_TRUE(same(opened.engine.AccIHTable, saved.engine.AccIHTable));
    EXPECT_TRUE(same(opened.engine.AccHOTable, saved.engine.AccHOTable));
    // The counter, error norm, increment, momentum and tolerance fields show the saved values.
    for (const auto& [a, b] :
         {std::pair{&opened.w.elements().EditLbIter, &saved.w.elements().EditLbIter},
          {&opened.w.elements().EditErrorNorm, &saved.w.elements().EditErrorNorm},
          {&opened.w.elements().EditIterInc, &saved.w.elements().EditIterInc},
          {&opened.w.elements().EditAccParm, &saved.w.elements().EditAccParm},
          {&opened.w.elements().EditTolranc, &saved.w.elements().EditTolranc}})
        EXPECT_EQ(a->text(), b->text());
    // After opening, the input count field can no longer be edited.
    EXPECT_FALSE(opened.w.elements().EditNofIpNd.enabled());

    // Continued training goes on from the saved weights, acceleration tables and counter.
    for (TreloWindow* t : {static_cast<TreloWindow*>(&saved), &opened}) {
        // Both windows get the same samples, the same maximum and seed 99 on their generators, so
        // any draws made while training are the same in each.
        t->w.elements().MemoLoadData.setLines(saved.w.elements().MemoLoadData.lines());
        t->w.elements().CheckBox1.setChecked(true);
        t->w.elements().EditMaxIter.setText("1000");
        t->w.random.setSeed(99);
        t->handlers.BtDatTraiClick();
    }
    // Equal counters, norms and weights after further training show that the opened window
    // continued from the saved state exactly.
    EXPECT_EQ(opened.w.elements().EditLbIter.text(), saved.w.elements().EditLbIter.text());
    EXPECT_EQ(opened.w.elements().EditErrorNorm.text(), saved.w.elements().EditErrorNorm.text());
    EXPECT_TRUE(same(opened.engine.WghtIH, saved.engine.WghtIH));
    EXPECT_EQ(opened.reseeds, 1);  // the All Clear only
}

// The counter is kept in 64 bits: a network trained past 2^31 updates opens, shows its count,
// saves it again and continues from it.
TEST(TreloNetworkFile, KeepsACounterBeyondThirtyTwoBits)
{
    TempFolder folder;
    const std::string file = folder.file("net.txt");
    Trained saved;
    saved.handlers.SaveNetClick(file);
    std::vector<std::string> lines = readTextFileLines(file);
    ASSERT_EQ(lines[10].rfind("Iteration,", 0), 0u);
    lines[10] = "Iteration,3000000000";
    const std::string big = folder.write("big.txt", lines);

    TreloWindow opened;
    opened.handlers.OpenNetClick(big);
    ASSERT_TRUE(opened.w.dialogs.messages.empty()) << opened.w.dialogs.messages[0];
    EXPECT_EQ(opened.w.elements().EditLbIter.text(), "3000000000");
    const std::string again = folder.file("again.txt");
    opened.handlers.SaveNetClick(again);
    // Saving writes the count back unchanged.
    EXPECT_EQ(readTextFileLines(again)[10], "Iteration,3000000000");

    opened.w.elements().MemoLoadData.setLines(saved.w.elements().MemoLoadData.lines());
    opened.w.elements().CheckBox1.setChecked(true);
    opened.handlers.BtDatTraiClick();  // past the maximum at once: No after one update
    // The maximum read from the file is far below the counter, so training asks one question after
    // a single update, which moves the counter to 3000000001.
    EXPECT_EQ(opened.w.dialogs.questions.size(), 1u);
    EXPECT_EQ(opened.w.elements().EditLbIter.text(), "3000000001");
}

// A file of the first format (its tables held the previous gradient step) opens without a
// word: its tables become the previous steps, and a save writes the current format.
TEST(TreloNetworkFile, FirstFormatOpensWithItsTablesAsPreviousSteps)
{
    TempFolder folder;
    Trained saved;
    saved.handlers.SaveNetClick(folder.file("net.txt"));
    std::vector<std::string> lines = readTextFileLines(folder.file("net.txt"));
    // The writer starts with format 2; changing only that line to 1 gives a first-format file with
    // the same tables.
    ASSERT_EQ(lines[0], "TreloNetwork,2");
    lines[0] = "TreloNetwork,1";
    const std::string old = folder.write("old.txt", lines);

    TreloWindow opened;
    opened.handlers.OpenNetClick(old);
    EXPECT_TRUE(opened.w.dialogs.messages.empty());
    // Read as previous steps, its tables equal the acceleration tables that were saved.
    EXPECT_TRUE(same(opened.engine.AccIHTable, saved.engine.AccIHTable));
    EXPECT_TRUE(same(opened.engine.AccHOTable, saved.engine.AccHOTable));
    opened.handlers.SaveNetClick(folder.file("again.txt"));
    EXPECT_EQ(readTextFileLines(folder.file("again.txt"))[0], "TreloNetwork,2");
}

TEST(TreloNetworkFile, SavesOnlyATrainedNetwork)
{
    TempFolder folder;
    TreloWindow t;
    // An untrained window refuses to save with one message and creates no file.
    t.handlers.SaveNetClick(folder.file("net.txt"));
    EXPECT_EQ(t.w.dialogs.messages, std::vector<std::string>{"Train the network before saving it"});
    EXPECT_FALSE(fileExists(folder.file("net.txt")));
    // With no file name nothing more happens: the message count stays at 1.
    t.handlers.SaveNetClick(std::nullopt);
    EXPECT_EQ(t.w.dialogs.messages.size(), 1u);
}

TEST(TreloNetworkFile, RefusedFilesChangeNothing)
{
    TempFolder folder;
    const std::string good = folder.file("good.txt");
    Trained trained;
    trained.handlers.SaveNetClick(good);
    const std::vector<std::string> lines = readTextFileLines(good);
    // The file has 13 header lines and then one line per table row: 2 InputRange rows, 2 rows for
    // the outputs, 3 WghtIH rows (inputs plus slot), 4 WghtHO rows (hidden plus slot), then 3 and
    // 4 rows for the acceleration tables, 31 in all; the cases' line numbers rest on this layout.
    ASSERT_EQ(lines.size(), 13u + 2 + 2 + 3 + 4 + 3 + 4);

    // A copy of the good file with line `number` (from 1) replaced, or cut after it when `text`
    // is null, or with one more line after the last when `number` is 0.
    struct Case {
        int number;
        const char* text;
        std::string message;
    };
    // A WghtIH row holds its row number and one value for each of the 4 hidden slots, 5 items in
    // all; the shortened row has 4.
    const std::string short3 = "WghtIH needs 5 values, found 4";
    for (const Case& c : {
             Case{1, "Inputs,2",
                  "line 1: not a Trelo network file (it begins with TreloNetwork,2)"},
             Case{1, "TreloNetwork,4",
                  "line 1: network file format 4 is not one this program reads (it reads 1, 2 "
                  "and 3)"},
             Case{1, "TreloNetwork",
                  "line 1: not a Trelo network file (it begins with "
                  "TreloNetwork,2)"},
             Case{2, "Inputs,2147483647",
                  "line 2: Inputs 2147483647 is out of range 0..2147483646"},
             // Counts far beyond the lines and values that the file holds claim no memory.
             Case{2, "Inputs,1000000000", "line 16: expected the line InputRange"},
             Case{3, "Hidden,1000000000", "line 18: WghtIH needs 1000000002 values, found 5"},
             Case{3, "Hidden,x", "line 3: Hidden \"x\" is not a whole number"},
             Case{4, "Outputs,-1", "line 4: Outputs -1 is out of range 0..2147483646"},
             Case{5, "Threshold,1..2", "line 5: Threshold \"1..2\" is not a number"},
             Case{6, "Bias,yes", "line 6: Bias \"yes\" must be true or false"},
             Case{7, "Tolerance", "line 7: Tolerance needs 1 value, found 0"},
             Case{8, "Maximum,60000", "line 8: expected the line MaxIteration"},
             Case{9, "LearningRate,0", "line 9: LearningRate \"0\" must be a number above 0"},
             Case{10, "Momentum,1.0",
                  "line 10: Momentum \"1.0\" must be a number from 0 up to but not including 1"},
             Case{11, "Iteration,-5",
                  "line 11: Iteration -5 is out of range 0..9223372036854775807"},
             Case{13, "IterationIncrement,0",
                  "line 13: IterationIncrement 0 is out of range 1..2147483647"},
             Case{13, "IterationIncrement,-100",
                  "line 13: IterationIncrement -100 is out of range 1..2147483647"},
             Case{14, "InputRange,2,0,1", "line 14: InputRange row 2 where row 1 belongs"},
             Case{18, "WghtIH,1,0.5,0.5,0.5,1e99999",
                  "line 18: WghtIH \"1e99999\" is not a number"},
             Case{18, "WghtIH,1,0.5,0.5,0.5", "line 18: " + short3},
             Case{20, nullptr, "line 21: the file ends before the line WghtHO"},
             Case{30, nullptr, "line 31: the file ends before the line AccHO"},
             Case{0, "0.5", "line 32: a line after the end of the network"},
         }) {
        // A case with number 0 appends its text, a text replaces that line, and a null text keeps
        // only the first number lines.
        std::vector<std::string> changed = lines;
        if (c.number == 0)
            changed.push_back(c.text);
        else if (c.text)
            changed[static_cast<std::size_t>(c.number - 1)] = c.text;
        else
            changed.resize(static_cast<std::size_t>(c.number));
        const std::string file = folder.write("bad.txt", changed);

        // The target window holds conditions and a results line of its own, so a refused open that
        // altered any field, memo, flag or table would differ from the snapshot taken before.
        TreloWindow t;
        t.conditions("1", "1", "1", false, "0.5", "77");
        t.w.elements().MemoResults.setLines({"1"});
        const Snapshot before(t);
        t.handlers.OpenNetClick(file);
        // Each refusal shows one message: the file's name, a comma, then the file line and the
        // reason.
        EXPECT_EQ(t.w.dialogs.messages, std::vector<std::string>{file + ", " + c.message});
        EXPECT_TRUE(Snapshot(t) == before) << c.message;
    }

    // For a missing file the name is followed by a colon, with no line.
    TreloWindow t;
    t.handlers.OpenNetClick(folder.file("missing.txt"));
    EXPECT_EQ(t.w.dialogs.messages,
              std::vector<std::string>{folder.file("missing.txt") + ": no such file"});
}

TEST(TreloConditionFile, SavedConditionsOpenAsTheSameWindow)
{
    TempFolder folder;
    const std::string file = folder.file("conditions.txt");
    TreloWindow t;
    t.conditions("2", "4", "1", true, "0.001", "60000");
    t.w.elements().EditThrshld.setText("0.5");
    // Sample and estimate lines include a quoted item, a line of spaces only, an extra item and
    // empty lines, and each must come back exactly as typed.
    t.w.elements().MemoLoadData.setLines({"0,0,0", "\"1\" 0.5 1", "  ", "0.5,1,0.5,extra", ""});
    t.w.elements().MemoResults.setLines({"0.2 0.3", "Estimate", "", "7", ""});
    // The snapshot is taken before saving, so the reopened window is compared with the window as
    // it was saved.
    const Snapshot saved(t);
    t.handlers.SaveCndClick(file);
    ASSERT_TRUE(t.w.dialogs.messages.empty());
    // All Clear between saving and opening leaves the file as the only source of what the window
    // then shows.
    t.handlers.BtCndRsetClick();
    t.handlers.OpenFlClick(file);
    EXPECT_TRUE(t.w.dialogs.messages.empty());
    EXPECT_EQ(Snapshot(t).texts, saved.texts);  // All Clear drew new weights: fields and memos
    EXPECT_EQ(Snapshot(t).states, saved.states);

    // Bias off, and values that need quotes.
    t.w.elements().CheckBox2.setChecked(false);
    // A comma and a space in the threshold and an empty tolerance must both come back through the
    // comma-separated file.
    t.w.elements().EditThrshld.setText("1, 5");
    t.w.elements().EditTolranc.setText("");
    const Snapshot changed(t);
    t.handlers.SaveCndClick(file);
    t.handlers.BtCndRsetClick();
    t.handlers.OpenFlClick(file);
    EXPECT_EQ(Snapshot(t).texts, changed.texts);
    EXPECT_EQ(Snapshot(t).states, changed.states);
}

// Line 8 carries the learning rate and the momentum; a line 8 without them changes neither.
TEST(TreloConditionFile, SavedConditionsKeepTheRates)
{
    TempFolder folder;
    const std::string file = folder.file("conditions.txt");
    TreloWindow t;
    t.conditions("1", "2", "1", true, "0", "10");
    t.w.elements().EditRlxParm.setText("0.1");
    t.w.elements().EditAccParm.setText("0.9");
    t.handlers.SaveCndClick(file);
    EXPECT_EQ(readTextFileLines(file)[7], "Samples,LearningRate,0.1,Momentum,0.9");
    t.handlers.BtCndRsetClick();
    // All Clear resets momentum to 0.0, so the 0.9 read next can only come from the file.
    EXPECT_EQ(t.w.elements().EditAccParm.text(), "0.0");
    t.handlers.OpenFlClick(file);
    EXPECT_EQ(t.w.elements().EditRlxParm.text(), "0.1");
    EXPECT_EQ(t.w.elements().EditAccParm.text(), "0.9");

    const std::string today = folder.write(
        "today.txt",
        std::vector<std::string>{"Inputs,1", "Hidden,2", "Outputs,1", "Threshold,0", "Bias,true",
                                 "Tolerance,0", "MaxIteration,10", "Samples", "Estimate"});
    t.handlers.OpenFlClick(today);  // All Clear first: the rates as the window opens
    EXPECT_EQ(t.w.elements().EditRlxParm.text(), "0.3");
    EXPECT_EQ(t.w.elements().EditAccParm.text(), "0.0");
    t.w.elements().EditAccParm.setText("0.5");
    t.handlers.BtCndLoadClick(today);  // no All Clear: the fields keep what they hold
    EXPECT_EQ(t.w.elements().EditAccParm.text(), "0.5");
}

TEST(TreloConditionFile, RefusesSamplesThatWouldEndTheSamples)
{
    TempFolder folder;
    TreloWindow t;
    t.w.elements().MemoLoadData.setLines({"1,2", "3", "4,5"});
    t.handlers.SaveCndClick(folder.file("c.txt"));
    EXPECT_EQ(t.w.dialogs.messages,
              std::vector<std::string>{"Line 2 of the supervised data holds one item: it would "
                                       "read back as the line that ends the supervised data"});
    // The refusal leaves no file written.
    EXPECT_FALSE(fileExists(folder.file("c.txt")));
}

}  // namespace

}  // namespace trelo
