// The main window's handlers: condition files, All Clear, Train and Estimate decisions, saving.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "platform/TextLines.h"
#include "tests/support/TreloWindow.h"
#include "trelo/engine/InitialWeights.h"
#include "trelo/handlers/ConditionFileWriter.h"
#include "trelo/handlers/HelpText.h"
#include "trelo/handlers/NodeCounts.h"

namespace trelo {

namespace {

// The eight condition lines, each a label followed by a value. A file of only these is refused: at
// least one more line must follow.
const std::vector<std::string> Conditions = {"Inputs,1",        "Hidden,2",  "Outputs,1",
                                             "Threshold,0.5",   "Bias,true", "Tolerance,1",
                                             "MaxIteration,50", "Samples"};

// Returns a copy of lines with more appended.
std::vector<std::string> withLines(std::vector<std::string> lines,
                                   const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

TEST(TreloConditionFile, LoadsFieldsAndMemos)
{
    struct Case {
        std::vector<std::string> file;
        std::vector<std::string> samples;
        std::vector<std::string> rows;
    };
    // Lines after the eight conditions are samples up to a line "Estimate"; the lines after it go
    // to the results memo. Empty and unreadable lines are kept as they are, and with no "Estimate"
    // line every remaining line is a sample.
    const std::vector<Case> cases = {
        {withLines(Conditions, {"1,2,3", "4,5,6", "Estimate", "7,8"}), {"1,2,3", "4,5,6"}, {"7,8"}},
        {withLines(Conditions, {"Estimate"}), {}, {}},
        {withLines(Conditions, {"1,2", "", "2 3", "a b", "Estimate", "3", ""}),
         {"1,2", "", "2 3", "a b"},
         {"3", ""}},
        {withLines(Conditions, {"1,2", "   ", "3,4"}), {"1,2", "   ", "3,4"}, {}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        TreloWindow t;
        t.handlers.BtCndLoadClick(folder.write("c.txt", c.file));
        EXPECT_TRUE(t.w.dialogs.messages.empty());
        EXPECT_EQ(t.w.elements().EditNofIpNd.text(), "1");
        EXPECT_EQ(t.w.elements().EditNofHdNd.text(), "2");
        EXPECT_EQ(t.w.elements().EditThrshld.text(), "0.5");
        EXPECT_TRUE(t.w.elements().CheckBox2.checked());
        EXPECT_EQ(t.w.elements().EditTolranc.text(), "1");
        EXPECT_EQ(t.w.elements().EditMaxIter.text(), "50");
        EXPECT_EQ(t.w.elements().MemoLoadData.lines(), c.samples);
        EXPECT_EQ(t.w.elements().MemoResults.lines(), c.rows);
    }
}

TEST(TreloConditionFile, ReadsTheSecondItemOfEachCondition)
{
    struct Case {
        std::string line1;
        std::string line5;
        std::string inputs;
        bool bias;
    };
    TempFolder folder;
    // Only each line's second item is taken: blanks split "Input nodes 3" so the input field gets
    // "nodes", a quoted label keeps "Input nodes" whole, and items after the second are dropped.
    // The bias reads true for "TRUE" but not for "1" or "truex".
    for (const Case& c : {Case{"Inputs,3", "Bias,TRUE", "3", true},
                          Case{"Input nodes 3", "Bias true", "nodes", true},
                          Case{"\"Input nodes\" 3", "Bias,1", "3", false},
                          Case{"Inputs,3,x", "Bias,truex", "3", false}}) {
        std::vector<std::string> file = withLines(Conditions, {"Estimate"});
        file[0] = c.line1;
        file[4] = c.line5;
        TreloWindow t;
        // The box starts opposite to the expected value, so each case shows the load set it.
        t.w.elements().CheckBox2.setChecked(!c.bias);
        t.handlers.BtCndLoadClick(folder.write("c.txt", file));
        EXPECT_EQ(t.w.elements().EditNofIpNd.text(), c.inputs) << c.line1;
        EXPECT_EQ(t.w.elements().CheckBox2.checked(), c.bias) << c.line5;
    }
}

// Everything the window shows, and the engine's generator draws: a load that fails changes none.
std::vector<std::string> windowState(TreloWindow& t)
{
    // Collects each field's text, marked when disabled, both memos, both boxes, whether Fitting1
    // is enabled and the count of generator reseeds, so two calls compare everything a failed load
    // must leave.
    MemoryDisplay& w = t.w;
    std::vector<std::string> state;
    for (const Field* field :
         {&w.elements().EditNofIpNd, &w.elements().EditNofHdNd, &w.elements().EditNofOpNd,
          &w.elements().EditThrshld, &w.elements().EditTolranc, &w.elements().EditMaxIter,
          &w.elements().EditNofData, &w.elements().EditNofEstm, &w.elements().EditErrorNorm,
          &w.elements().EditLbIter, &w.elements().EditCoefSgm, &w.elements().EditRlxParm,
          &w.elements().EditAccParm, &w.elements().EditIterInc})
        state.push_back(field->text() + (field->enabled() ? "" : " (disabled)"));
    for (const Memo* memo : {&w.elements().MemoLoadData, &w.elements().MemoResults})
        state.push_back(joinLines(memo->lines()));
    state.push_back(std::to_string(w.elements().CheckBox1.checked()) +
                    std::to_string(w.elements().CheckBox2.checked()) +
                    std::to_string(w.Fitting1.enabled()) + std::to_string(t.reseeds));
    return state;
}

TEST(TreloConditionFile, ALoadThatFailsChangesNothing)
{
    struct Case {
        std::vector<std::string> file;
        std::string message;
    };
    std::vector<std::string> noValue = withLines(Conditions, {"1,2"});
    noValue[2] = "Outputs";
    std::vector<std::string> noBias = withLines(Conditions, {"1,2"});
    noBias[4] = "  ";
    const std::vector<Case> cases = {
        {{"Inputs,1"},
         "Invalid Conditions: Treloinput.txt has 1 line; a condition file has at "
         "least 9"},
        {Conditions, "Invalid Conditions: Treloinput.txt has 8 lines; a condition file has at "
                     "least 9"},
        {noValue, "Treloinput.txt line 3: the value of Number of Nodes on Output Layer is "
                  "missing; the line holds a label, then the value"},
        {noBias, "Treloinput.txt line 5: the value of Use Bias Nodes is missing; the line holds "
                 "a label, then the value"},
    };
    TempFolder folder;
    const std::string good =
        folder.write("good.txt", withLines(Conditions, {"0,0", "1,2", "E", "3"}));
    // Load samples reads Treloinput.txt from the current folder, so the test moves into the
    // temporary folder and writes each bad file under that name.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    for (const Case& c : cases) {
        const std::string bad = folder.write("Treloinput.txt", c.file);
        // Open file, Load samples and the loading operation itself, on a trained window.
        for (int way = 0; way < 3; ++way) {
            TreloWindow t;
            t.handlers.OpenFlClick(good);
            t.handlers.BtDatTraiClick();
            t.handlers.BtRslEstmClick();
            t.w.elements().CheckBox1.setChecked(true);
            EXPECT_TRUE(t.w.dialogs.messages.empty());
            const std::vector<std::string> before = windowState(t);
            if (way == 0)
                t.handlers.OpenFlClick(bad);
            else if (way == 1)
                t.handlers.BtDatLoadClick();
            else
                t.handlers.BtCndLoadClick(bad);
            // The refusal is the only message: no replace question comes before it, since the file
            // is checked first.
            EXPECT_EQ(t.w.dialogs.messages, std::vector<std::string>{c.message}) << way;
            EXPECT_EQ(windowState(t), before) << c.message << ", way " << way;
            // A refused load also leaves the trained network in place.
            EXPECT_TRUE(t.handlers.trained());
        }
    }
    // Moves back to the previous folder, so later tests see the folder they started in.
    std::filesystem::current_path(previous);
}

// A file whose read fails (this process's memory fails at its first page) is a message, and the
// window keeps what it held.
// The help describes line 8 as the reader takes it: it names every setting the line carries, and
// the help's own example file loads with the values it shows.
TEST(TreloConditionFile, HelpDescribesLine8AsTheReaderReadsIt)
{
    const std::string help = treloHelpText();
    EXPECT_EQ(help.find("is ignored"), std::string::npos);
    for (const std::string label : {RateLabels[0], RateLabels[1], InitialWeightsLabel})
        EXPECT_NE(help.find("<tt>" + label + ","), std::string::npos) << label;

    const std::size_t start = help.find("<pre>\n");
    ASSERT_NE(start, std::string::npos);
    // Takes the text between "<pre>\n" (6 characters, hence the 6) and the next "</pre>" as the
    // example file.
    const std::string example = help.substr(start + 6, help.find("</pre>", start) - start - 6);
    TempFolder folder;
    TreloWindow t;
    t.handlers.OpenFlClick(folder.write("help.txt", example));
    // The first message is printed only when the assertion fails, which is only when there is a
    // message to print.
    ASSERT_TRUE(t.w.dialogs.messages.empty()) << t.w.dialogs.messages[0];
    EXPECT_EQ(t.w.elements().EditRlxParm.text(), "0.3");
    EXPECT_EQ(t.w.elements().EditAccParm.text(), "0.9");
    EXPECT_EQ(t.w.elements().EditMaxIter.text(), "50000");
}

TEST(TreloConditionFile, AReadErrorIsAMessage)
{
    TreloWindow t;
    t.w.elements().EditTolranc.setText("9");
    // Answers yes to the replace question, so that the read is really tried over the typed
    // tolerance.
    t.w.dialogs.answer = [](const std::string&) { return true; };  // replace the typed work
    t.handlers.OpenFlClick(std::string("/proc/self/mem"));
    EXPECT_EQ(t.w.dialogs.messages,
              std::vector<std::string>{"Cannot read file \"/proc/self/mem\": the disk reported an "
                                       "input/output error"});
    // The failed read leaves the typed tolerance of 9.
    EXPECT_EQ(t.w.elements().EditTolranc.text(), "9");
}

TEST(TreloConditionFile, OpenFileAndLoadSamples)
{
    TempFolder folder;
    const std::string name = folder.write("Treloinput.txt", withLines(Conditions, {"1,2", "2,3"}));
    TreloWindow t;
    t.w.elements().EditTolranc.setText("9");
    // A cancelled dialog passes nullopt and gives no message.
    t.handlers.OpenFlClick(std::nullopt);
    EXPECT_TRUE(t.w.dialogs.messages.empty());  // nothing chosen, nothing said
    t.handlers.OpenFlClick(folder.file("missing.txt"));
    // A missing file and a folder are each refused with their own message, and neither asks a
    // question or changes the tolerance.
    t.handlers.OpenFlClick(folder.path().string());
    EXPECT_EQ(t.w.elements().EditTolranc.text(), "9");  // nothing changed, and said why
    EXPECT_EQ(t.w.dialogs.messages,
              (std::vector<std::string>{
                  "Cannot open \"" + folder.file("missing.txt") + "\": no such file",
                  "Cannot open \"" + folder.path().string() + "\": is a folder"}));
    t.w.dialogs.messages.clear();
    t.w.elements().CheckBox1.setChecked(true);
    t.w.dialogs.answer = [](const std::string&) { return true; };  // replace the typed work
    t.handlers.OpenFlClick(name);
    // A confirmed load starts with All Clear, so CheckBox1, which the file does not set, is
    // unticked.
    EXPECT_FALSE(t.w.elements().CheckBox1.checked());  // All Clear came first
    EXPECT_EQ(t.w.elements().EditTolranc.text(), "1");
    EXPECT_EQ(t.w.elements().MemoLoadData.count(), 2);

    const std::filesystem::path previous = std::filesystem::current_path();
    // The parent folder has no Treloinput.txt, so Load samples reports the file name alone and
    // keeps the typed tolerance.
    std::filesystem::current_path(folder.path() / "..");
    TreloWindow elsewhere;
    elsewhere.w.elements().EditTolranc.setText("9");
    elsewhere.handlers.BtDatLoadClick();
    EXPECT_EQ(elsewhere.w.dialogs.messages,
              std::vector<std::string>{"File not found: Treloinput.txt"});
    EXPECT_EQ(elsewhere.w.elements().EditTolranc.text(), "9");
    // Back in the folder, with yes answered, the same click loads the conditions and both samples.
    std::filesystem::current_path(folder.path());
    elsewhere.w.dialogs.answer = [](const std::string&) { return true; };
    elsewhere.handlers.BtDatLoadClick();
    EXPECT_EQ(elsewhere.w.elements().EditTolranc.text(), "1");
    EXPECT_EQ(elsewhere.w.elements().MemoLoadData.count(), 2);
    std::filesystem::current_path(previous);
}

// Open file, Load samples and Open Network ask before they replace work that closing would lose
// (typed since start, the last load or All Clear, or a training run), No as the default: No
// changes nothing. With nothing to lose, or for a file that is refused, nothing is asked; the
// batch runner's load never asks.
TEST(TreloConditionFile, LoadsAskBeforeReplacingWork)
{
    TempFolder folder;
    const std::string file = folder.write("Treloinput.txt", withLines(Conditions, {"1,2", "2,3"}));
    const std::string shortFile = folder.write("short.txt", Conditions);
    const std::string network = folder.file("net.txt");
    {
        // Trains on the file and saves the network, so Open Network has a file to read; the window
        // is dropped when the block ends.
        TreloWindow trained;
        trained.handlers.BtCndLoadClick(file);
        trained.handlers.BtDatTraiClick();
        trained.handlers.SaveNetClick(network);
    }
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());

    struct Case {
        const char* what;
        std::function<void(TreloWindow&)> work;
        bool lost;
    };
    // Each case does some work and says whether closing would lose it. A load, or All Clear after
    // typing, resets that baseline to nothing lost; typing over a loaded sample, or training,
    // counts again.
    const Case cases[] = {
        {"a fresh window", [](TreloWindow&) {}, false},
        {"a typed sample", [](TreloWindow& t) { t.w.elements().MemoLoadData.setLines({"1,2"}); },
         true},
        {"a typed row", [](TreloWindow& t) { t.w.elements().MemoResults.setLines({"1"}); }, true},
        {"a typed condition", [](TreloWindow& t) { t.w.elements().EditTolranc.setText("9"); },
         true},
        {"a ticked box", [](TreloWindow& t) { t.w.elements().CheckBox2.setChecked(true); }, true},
        {"a loaded file", [&](TreloWindow& t) { t.handlers.BtCndLoadClick(file); }, false},
        {"a sample typed over after a load",
         [&](TreloWindow& t) {
             t.handlers.BtCndLoadClick(file);
             t.w.elements().MemoLoadData.setLine(1, "2,4");
         },
         true},
        {"a training",
         [&](TreloWindow& t) {
             t.handlers.BtCndLoadClick(file);
             t.handlers.BtDatTraiClick();
         },
         true},
        {"All Clear after typing",
         [](TreloWindow& t) {
             t.w.elements().EditTolranc.setText("9");
             t.handlers.BtCndRsetClick();
         },
         false},
    };
    const std::string replaceFile =
        "Replace the conditions, samples, results and network with Treloinput.txt?";
    const std::string replaceNetwork = "Replace the conditions and network with net.txt?";
    struct Load {
        const char* what;
        std::function<void(TreloWindow&)> load;
        std::string question;
    };
    const Load loads[] = {
        {"Open file", [&](TreloWindow& t) { t.handlers.OpenFlClick(file); }, replaceFile},
        {"Load samples", [](TreloWindow& t) { t.handlers.BtDatLoadClick(); }, replaceFile},
        {"Open Network", [&](TreloWindow& t) { t.handlers.OpenNetClick(network); }, replaceNetwork},
    };
    // Every kind of work is tried under every load, each time on a fresh window.
    for (const Case& k : cases) {
        for (const Load& l : loads) {
            const std::string what = std::string(l.what) + " over " + k.what;
            TreloWindow t;
            k.work(t);
            EXPECT_EQ(t.handlers.workWouldBeLost(), k.lost) << what;
            // Clears the questions the work itself raised, so that only the load's question is
            // checked.
            t.w.dialogs.destructive.clear();
            const std::vector<std::string> before = windowState(t);
            // The dialogs answer No by default; work that would be lost is then kept whole, and
            // only then is yes answered and the load repeated.
            l.load(t);  // answered No
            EXPECT_EQ(t.w.dialogs.destructive,
                      k.lost ? std::vector<std::string>{l.question} : std::vector<std::string>{})
                << what;
            if (k.lost) {
                EXPECT_EQ(windowState(t), before) << what;
                t.w.dialogs.answer = [](const std::string&) { return true; };
                l.load(t);
            }
            // Each load, whether a condition file or the network saved from one, brings a
            // tolerance of 1.
            EXPECT_EQ(t.w.elements().EditTolranc.text(), "1") << what;  // loaded
            // A loaded condition file is the new baseline; a loaded network shows its iteration.
            EXPECT_EQ(t.handlers.workWouldBeLost(), l.question == replaceNetwork) << what;
        }
    }

    // A refused file asks nothing and changes nothing; the batch runner's load does not ask.
    TreloWindow t;
    t.w.elements().EditTolranc.setText("9");
    const std::vector<std::string> before = windowState(t);
    // The eight-line file is refused with one message, even though the typed tolerance would be
    // lost, and the window is unchanged.
    t.handlers.OpenFlClick(shortFile);
    EXPECT_EQ(t.w.dialogs.messages.size(), 1u);
    EXPECT_EQ(windowState(t), before);
    // The batch runner's load replaces the typed tolerance of 9 without a question.
    t.handlers.BtCndLoadClick(file);
    EXPECT_TRUE(t.w.dialogs.questions.empty());
    EXPECT_EQ(t.w.elements().EditTolranc.text(), "1");
    std::filesystem::current_path(previous);
}

TEST(TreloDisplay, AllClearResetsWindowAndEngine)
{
    TreloWindow t;
    // The sixth argument is the Maximum Iteration; ticking CheckBox1 disables the hidden-count
    // field, which the assertion checks so that All Clear is seen to enable it again.
    t.conditions("2", "3", "1", true, "0.1", "100");
    t.w.elements().CheckBox1.setChecked(true);
    ASSERT_FALSE(t.w.elements().EditNofHdNd.enabled());
    t.w.elements().EditNofIpNd.setEnabled(false);
    t.w.Fitting1.setEnabled(true);
    t.w.elements().MemoResults.setLines({"1 2"});
    t.w.Gauge1.setPosition(40);
    // All Clear zeroes the count and iteration fields, enables them, unticks both boxes, disables
    // Fitting1 and empties the results. It leaves the gauge at 40, sets the engine counts to 1, 1
    // and 0, and reseeds the generator once.
    t.handlers.BtCndRsetClick();
    for (const Field* field :
         {&t.w.elements().EditNofIpNd, &t.w.elements().EditNofHdNd, &t.w.elements().EditTolranc,
          &t.w.elements().EditMaxIter, &t.w.elements().EditLbIter, &t.w.elements().EditIterInc})
        EXPECT_EQ(field->text(), "0");
    EXPECT_TRUE(t.w.elements().EditNofIpNd.enabled());
    EXPECT_TRUE(t.w.elements().EditNofHdNd.enabled());
    EXPECT_FALSE(t.w.elements().CheckBox1.checked());
    EXPECT_FALSE(t.w.elements().CheckBox2.checked());
    EXPECT_FALSE(t.w.Fitting1.enabled());
    EXPECT_TRUE(t.w.elements().MemoResults.lines().empty());
    EXPECT_EQ(t.w.Gauge1.position(), 40);
    EXPECT_EQ(t.engine.NofIpNd, 1);
    EXPECT_EQ(t.engine.NofHdNd, 1);
    EXPECT_EQ(t.engine.NofOpNd, 0);
    EXPECT_EQ(t.reseeds, 1);
}

// Train and Estimate on a trained 1-2-1 network; Estimate is refused otherwise.
TEST(TreloDisplay, EstimateOnlyAfterACompletedTraining)
{
    TreloWindow t;
    t.conditions("1", "2", "1", true, "1");
    t.w.elements().MemoLoadData.setLines({"0,0", "1,2"});
    t.w.elements().MemoResults.setLines({"0.5", ""});
    const std::string refused = "Train the network before estimating";

    // Before any training, Estimate is refused with one message.
    t.handlers.BtRslEstmClick();
    EXPECT_EQ(t.w.dialogs.messages, std::vector<std::string>{refused});

    t.handlers.BtDatTraiClick();
    // After a completed training, Estimate writes the outputs behind "0.5" without a message and
    // enables Fitting1.
    t.handlers.BtRslEstmClick();
    EXPECT_EQ(t.w.dialogs.messages.size(), 1u);
    EXPECT_TRUE(t.w.elements().MemoResults.line(0).starts_with("0.5, "));
    EXPECT_TRUE(t.w.Fitting1.enabled());

    // A Maximum Iteration of 0 is refused at Train, and the refused Train also ends the trained
    // state, so Estimate is refused again.
    t.w.elements().EditMaxIter.setText("0");  // the next Train is refused
    t.handlers.BtDatTraiClick();
    t.handlers.BtRslEstmClick();
    EXPECT_EQ(t.w.dialogs.messages.back(), refused);

    t.w.elements().EditMaxIter.setText("10");
    t.handlers.BtDatTraiClick();
    // All Clear after a training also refuses Estimate, and the results memo keeps what was typed.
    t.handlers.BtCndRsetClick();
    t.w.elements().MemoResults.setLines({"0.5"});
    t.handlers.BtRslEstmClick();
    EXPECT_EQ(t.w.dialogs.messages.back(), refused);
    EXPECT_EQ(t.w.elements().MemoResults.lines(), std::vector<std::string>{"0.5"});
}

TEST(TreloDisplay, TrainStopsAtRefusalsAndShortLines)
{
    struct Case {
        const char* inputs;
        const char* outputs;
        const char* maxIter;
        std::vector<std::string> samples;
        std::vector<std::string> messages;
    };
    for (const Case& c : {
             // "00" is read as 0 and refused like "0". A sample line of one value is short for one
             // input and one output, and empty lines alone are no samples.
             Case{"0", "1", "10", {"1,2"}, {"Number of Nodes on Input Layer must be at least 1"}},
             Case{"00", "1", "10", {"1,2"}, {"Number of Nodes on Input Layer must be at least 1"}},
             Case{"1", "0", "10", {"1,2"}, {"Number of Nodes on Output Layer must be at least 1"}},
             Case{"1", "1", "0", {"1,2"}, {"Maximum Iteration must be at least 1"}},
             Case{"1", "1", "-5", {"1,2"}, {"Maximum Iteration must be at least 1"}},
             Case{"-1",
                  "1",
                  "10",
                  {"1,2"},
                  {"Number of Nodes on Input Layer -1 is out of range 0..2147483646"}},
             Case{"1",
                  "1",
                  "10",
                  {"1,2", "3"},
                  {"Number of data is few at line 2 of Supervised Data"}},
             Case{"1", "1", "10", {"", ""}, {"Supervised Data holds no samples"}},
         }) {
        TreloWindow t;
        t.conditions(c.inputs, "1", c.outputs, true, "1", c.maxIter);
        t.w.elements().MemoLoadData.setLines(c.samples);
        t.handlers.BtDatTraiClick();
        EXPECT_EQ(t.w.dialogs.messages, c.messages) << c.inputs;
        // A refused Train leaves the iteration at 0, the input field enabled and the gauge never
        // repainted, and nothing counts as trained.
        EXPECT_EQ(t.w.elements().EditLbIter.text(), "0");
        EXPECT_TRUE(t.w.elements().EditNofIpNd.enabled());
        EXPECT_EQ(t.w.Gauge1.repaints, 0);
        EXPECT_FALSE(t.handlers.trained());
    }
}

// A network whose tables would not fit is refused before any memory is taken, and the engine
// keeps the shape it had, so its counts still match its tables.
TEST(TreloDisplay, NetworkLargerThanMemoryIsRefused)
{
    const std::int32_t huge = 2000000000;
    // The last argument is the machine's memory in bytes: 480 bytes fits within half of 1024,
    // while 960 does not, and the message gives both sizes.
    EXPECT_EQ(refuseNetworkMemory(1, 1, 1, 1024), std::nullopt);  // 480 bytes
    EXPECT_EQ(refuseNetworkMemory(2, 3, 1, 1024),
              "A network of 2 input, 3 hidden and 1 output nodes needs 960 bytes for its weights, "
              "more than half of this machine's 1.0 KB of memory: lower a node count");
    EXPECT_EQ(refuseNetworkMemory(1, huge, 1, 3ULL << 30),
              "A network of 1 input, 2000000000 hidden and 1 output nodes needs 298.0 GB for its "
              "weights, more than half of this machine's 3.0 GB of memory: lower a node count");
    // A memory of 0 means unknown, and then no size is refused, however large.
    EXPECT_EQ(refuseNetworkMemory(huge, huge, huge, 0), std::nullopt);  // memory not known

    TreloWindow t;
    t.conditions("1", "2", "1", true);
    t.w.elements().MemoLoadData.setLines({"1,2", "2,3"});
    t.handlers.BtDatTraiClick();
    ASSERT_TRUE(t.handlers.trained());
    // The refused network keeps the engine at the earlier 1-2-1 shape with its bias nodes, 2 input
    // and 3 hidden, and forgets the earlier training.
    t.conditions("2000000000", "2000000000", "1", true);
    t.handlers.BtDatTraiClick();
    ASSERT_EQ(t.w.dialogs.messages.size(), 1U);
    EXPECT_EQ(
        t.w.dialogs.messages.back().rfind("A network of 2000000000 input, 2000000000 hidden", 0),
        0U);
    EXPECT_EQ(t.engine.NofIpNd, 2);
    EXPECT_EQ(t.engine.NofHdNd, 3);
    EXPECT_FALSE(t.handlers.trained());
}

// A short line names the memo and its line, and the file's line while the memo holds the lines
// loaded from the file.
TEST(TreloDisplay, ShortLineNamesTheMemoAndTheFileLine)
{
    TempFolder folder;
    std::vector<std::string> samples(12, "0,0");
    samples.push_back("");  // memo line 13, file line 21
    samples.push_back("1,1");
    const std::string file = folder.write(
        "Treloinput.txt", withLines(Conditions, withLines(samples, {"Estimate", "0.5", "", "7"})));
    TreloWindow t;
    t.handlers.OpenFlClick(file);
    // An empty line followed by a sample is short; the memo still holds the file's lines, so the
    // message adds the file line.
    t.handlers.BtDatTraiClick();
    EXPECT_EQ(t.w.dialogs.messages,
              std::vector<std::string>{
                  "Number of data is few at line 13 of Supervised Data (Treloinput.txt line 21)"});

    t.w.dialogs.messages.clear();
    t.w.elements().MemoLoadData.setLine(12, "1,1");
    t.handlers.BtDatTraiClick();
    t.handlers.BtRslEstmClick();
    EXPECT_EQ(t.w.dialogs.messages,
              std::vector<std::string>{
                  "Number of data is few at line 2 of Results (Treloinput.txt line 25)"});

    t.w.dialogs.messages.clear();
    // Once memo lines are typed over, the message names the memo line only.
    t.w.elements().MemoLoadData.setLine(0, "0,1");  // typed: no file line
    t.w.elements().MemoLoadData.setLine(12, "");
    t.handlers.BtDatTraiClick();
    EXPECT_EQ(t.w.dialogs.messages,
              std::vector<std::string>{"Number of data is few at line 13 of Supervised Data"});
}

// A value a condition file gave is named with the file's line while its field or memo still holds
// it; the same value typed into the window is named by the field alone.
TEST(TreloDisplay, RefusedValuesFromAFileNameTheFileLine)
{
    struct Case {
        std::size_t line;  // the condition file's line replaced, counted from 0
        std::string text;
        std::string message;
    };
    for (const Case& c : {
             Case{0, "Inputs,-1",
                  "Number of Nodes on Input Layer (c.txt line 1) -1 is out of range 0.." +
                      std::to_string(MaxLayerNodes)},
             Case{2, "Outputs,0",
                  "Number of Nodes on Output Layer (c.txt line 3) must be at least 1"},
             Case{
                 7, "Samples,Momentum,1",
                 "Momentum (c.txt line 8) \"1\" must be a number from 0 up to but not including 1"},
             Case{5, "Tolerance,x",
                  "Tolerance of Convergence (c.txt line 6): 'x' is not a valid "
                  "floating point value"},
             Case{6, "MaxIteration,2p00",
                  "Maximum Iteration (c.txt line 7): '2p00' is not a "
                  "valid integer value"},
             Case{7, "Samples,LearningRate,-1",
                  "Learning Rate (c.txt line 8) \"-1\" must be a number above 0"},
             Case{9, "1,y",
                  "Supervised Data line 2 (c.txt line 10): 'y' is not a valid floating "
                  "point value"},
         }) {
        // Each case writes its own c.txt in a new folder and loads it into a new window.
        TempFolder folder;
        std::vector<std::string> lines = withLines(Conditions, {"0,0", "1,1", "Estimate", "0.5"});
        lines[c.line] = c.text;
        TreloWindow t;
        t.handlers.OpenFlClick(folder.write("c.txt", lines));
        t.handlers.BtDatTraiClick();
        EXPECT_EQ(t.w.dialogs.messages, std::vector<std::string>{c.message});
    }

    // Typed again, the same text is the user's own: no file line.
    TempFolder folder;
    // The file gives "2p00", but typing "3p00" over it makes the field's value the user's own, so
    // the message names the field only.
    std::vector<std::string> lines = withLines(Conditions, {"0,0", "1,1"});
    lines[6] = "MaxIteration,2p00";
    TreloWindow t;
    t.handlers.OpenFlClick(folder.write("c.txt", lines));
    t.w.elements().EditMaxIter.setText("3p00");
    t.handlers.BtDatTraiClick();
    EXPECT_EQ(t.w.dialogs.messages,
              std::vector<std::string>{"Maximum Iteration: '3p00' is not a valid integer value"});
}

// Each message names the field by its caption, or the memo and the line, or the column.
TEST(TreloDisplay, MessagesSayWhatIsWrong)
{
    struct Case {
        // Picks the field that is set to "x"; nullptr leaves every field as conditions() set it.
        Field* (*field)(const DisplayElements&);  // set to "x", if any
        std::vector<std::string> samples;
        std::string message;
    };
    for (const Case& c : {
             Case{[](const DisplayElements& e) { return &e.EditTolranc; },
                  {"0,0", "1,2"},
                  "Tolerance of Convergence: 'x' is not a valid floating point value"},
             Case{[](const DisplayElements& e) { return &e.EditNofIpNd; },
                  {"0,0", "1,2"},
                  "Number of Nodes on Input Layer: 'x' is not a valid integer value"},
             Case{[](const DisplayElements& e) { return &e.EditMaxIter; },
                  {"0,0", "1,2"},
                  "Maximum Iteration: 'x' is not a valid integer value"},
             Case{nullptr,
                  {"0,0", "1,2", "2,y"},
                  "Supervised Data line 3: 'y' is not a valid floating point value"},
             Case{nullptr,
                  {"0,5", "1,5"},
                  "Column 2 of the supervised data has one value only; ranges need two"},
             Case{nullptr,
                  {"3,0"},
                  "Column 1 of the supervised data has one value only; ranges need two"},
         }) {
        TreloWindow t;
        // Bias is off, so each sample line holds one input and one output.
        t.conditions("1", "2", "1", false, "1");
        if (c.field)
            c.field(t.w.elements())->setText("x");
        // A column whose values are all the same, or that has a single row, gives no range. The
        // "3,0" row fails on column 1, the first column checked.
        t.w.elements().MemoLoadData.setLines(c.samples);
        t.handlers.BtDatTraiClick();
        EXPECT_EQ(t.w.dialogs.messages, std::vector<std::string>{c.message});
        EXPECT_FALSE(t.handlers.trained());
    }

    TreloWindow t;
    t.conditions("1", "2", "1", false, "1");
    t.w.elements().MemoLoadData.setLines({"0,0", "1,2"});
    t.handlers.BtDatTraiClick();
    // Estimate after a good training stops at the unreadable results line, named by its memo line.
    t.w.elements().MemoResults.setLines({"0.5", "z"});
    t.handlers.BtRslEstmClick();
    EXPECT_EQ(t.w.dialogs.messages,
              std::vector<std::string>{"Results line 2: 'z' is not a valid floating point value"});
}

// The fitting graph's y columns start at the first output after each completed Estimate.
TEST(TreloDisplay, FittingStartsAtTheFirstOutputColumnOnceAfterEachEstimate)
{
    TreloWindow t;
    t.conditions("2", "2", "1", true, "1");
    t.w.elements().MemoLoadData.setLines({"0,0,0", "1,2,3"});
    t.w.elements().MemoResults.setLines({"0.5 1"});
    // BtGraphClick gives a column only once after each completed Estimate. With 2 inputs, the
    // first output is column 3; before an Estimate, a second time, or after All Clear it gives
    // nullopt.
    EXPECT_EQ(t.handlers.BtGraphClick(), std::nullopt);
    t.handlers.BtDatTraiClick();
    EXPECT_EQ(t.handlers.BtGraphClick(), std::nullopt);
    t.handlers.BtRslEstmClick();
    EXPECT_EQ(t.handlers.BtGraphClick(), 3);
    EXPECT_EQ(t.handlers.BtGraphClick(), std::nullopt);  // the user's columns stay
    t.handlers.BtRslEstmClick();
    t.handlers.BtCndRsetClick();
    EXPECT_EQ(t.handlers.BtGraphClick(), std::nullopt);
}

TEST(TreloDisplay, TrainEstimateAndSaveTheResults)
{
    TempFolder folder;
    TreloWindow t;
    t.conditions("1", "2", "1", true, "1");
    t.w.elements().MemoLoadData.setLines({"0,0", "1,2"});
    t.w.elements().MemoResults.setLines({"0", "1", ""});
    t.handlers.BtDatTraiClick();
    t.handlers.BtRslEstmClick();

    // A cancelled save writes nothing and says nothing.
    t.handlers.SaveFlClick(std::nullopt);
    const std::string fresh = folder.file("fresh.txt");
    t.handlers.SaveFlClick(fresh);
    const std::string existing = folder.write("existing.txt", {"old", "content", "here", "x"});
    // Saving over a longer file replaces all its lines rather than writing over only the first
    // ones.
    t.handlers.SaveFlClick(existing);
    EXPECT_TRUE(t.w.dialogs.messages.empty());
    ASSERT_EQ(t.w.elements().MemoResults.count(), 3);
    const std::string text = joinLines(t.w.elements().MemoResults.lines());
    EXPECT_TRUE(text.starts_with("0, ") && text.ends_with("\r\n")) << text;
    for (const std::string& name : {fresh, existing}) {
        // Read in binary, so the "\r\n" line ends must match byte for byte the memo's joined text.
        std::ifstream in(name, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text) << name;
    }
}

}  // namespace

}  // namespace trelo
