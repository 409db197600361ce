#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/TextLines.h"
#include "tests/support/TempFolder.h"
#include "tests/zolva/engine/SolveFixture.h"
#include "zolva/problem/ProblemFile.h"

namespace zolva {

namespace {

// A problem file in a fresh temporary folder, removed afterwards.
class ProblemFile : public ::testing::Test {
protected:
    std::string write(const std::string& text, const std::string& name = "problem.txt")
    {
        return folder.write(name, text);
    }

    TempFolder folder;
    SolveFixture f;
};

constexpr const char* Conditions = "P,100\nG,30\nI,200\nC,0.9\nM,0.1\n";

TEST_F(ProblemFile, FillsTheFieldsLineByLine)
{
    struct Case {
        std::string text;
        std::string function, maxY, minV;
        bool use1, use2;
        std::string cnst1, rhv1, cnst2, rhv2;
    };
    const Case cases[] = {
        // Constraint 1 off, constraint 2 on; the bounds follow the unknowns list (Y, then V).
        {std::string("F,\"y*v\"\n") + Conditions + "Y,5,-5\nV,3,1\nC1,no\nC2,Yes\nK2,\"y - v\",2\n",
         "y*v", "5", "1", false, true, "", "", "y - v", "2"},
        // "YES" switches a constraint on, "No" off; extra lines are ignored.
        {std::string("F,y+v\n") + Conditions + "Y,1,0\nV,2,0\nC1,YES\nK1,y,3\nC2,No\nextra\n",
         "y+v", "1", "0", true, false, "y", "3", "", ""},
        // Unquoted, the blanks end the function at its first field; a leading comma is an
        // empty label.
        {std::string("F,y + v\n") + Conditions + ",7,6\nC1,no\nC2,no\n", "y", "7", "", false, false,
         "", "", "", ""},
    };
    for (const Case& k : cases) {
        f.display.elements().EditCnst1Eqn.setText("old");
        f.display.elements().EditMaxVal[0]->setText("old");
        f.handlers.OpenFilesRt(write(k.text));
        EXPECT_TRUE(f.display.dialogs.messages.empty()) << k.text;
        const MemoryDisplay& d = f.display;
        EXPECT_EQ(d.elements().EditFunctEqn.text(), k.function);
        EXPECT_EQ(d.elements().EditNofPop.text(), "100");
        EXPECT_EQ(d.elements().EditPrbMut.text(), "0.1");
        EXPECT_EQ(d.elements().EditMaxVal[0]->text(), "");  // X is not used: its bounds are emptied
        EXPECT_EQ(d.elements().EditMaxVal[1]->text(), k.maxY);
        EXPECT_EQ(d.elements().EditMinVal[4]->text(), k.minV);
        EXPECT_EQ(d.elements().CBCnstrnt1.checked(), k.use1);
        EXPECT_EQ(d.elements().CBCnstrnt2.checked(), k.use2);
        EXPECT_EQ(d.elements().EditCnst1Eqn.text(), k.cnst1);
        EXPECT_EQ(d.elements().EditCnst1RHV.text(), k.rhv1);
        EXPECT_EQ(d.elements().EditCnst2Eqn.text(), k.cnst2);
        EXPECT_EQ(d.elements().EditCnst2RHV.text(), k.rhv2);
    }
}

// Every input of the main window and the results, as one list of texts.
std::vector<std::string> windowState(const MemoryDisplay& d)
{
    std::vector<std::string> texts{d.elements().EditFunctEqn.text(),
                                   d.elements().EditCnst1Eqn.text(),
                                   d.elements().EditCnst1RHV.text(),
                                   d.elements().EditCnst2Eqn.text(),
                                   d.elements().EditCnst2RHV.text(),
                                   d.elements().EditNofPop.text(),
                                   d.elements().EditNofGen.text(),
                                   d.elements().EditMaxItr.text(),
                                   d.elements().EditPrbCrs.text(),
                                   d.elements().EditPrbMut.text(),
                                   d.elements().EditNofUkw.text(),
                                   d.elements().EditBestVal.text(),
                                   std::to_string(d.elements().CBCnstrnt1.checked()),
                                   std::to_string(d.elements().CBCnstrnt2.checked()),
                                   std::to_string(d.elements().RGCnstMthd.itemIndex()),
                                   std::to_string(d.elements().CBRobust.checked()),
                                   std::to_string(d.elements().CBRefine.checked()),
                                   d.elements().EditSeed.text()};
    for (int row = 0; row < 5; ++row)
        for (const auto* fields :
             {&d.elements().EditMaxVal, &d.elements().EditMinVal, &d.elements().EditSolutn})
            texts.push_back((*fields)[row]->text());
    return texts;
}

// A file that lacks a line or a value changes nothing, and says where and what is missing.
TEST_F(ProblemFile, AFailedLoadLeavesTheWindowAsItWasAndNamesFileLineAndWhatIsMissing)
{
    const std::vector<std::string> full{"F,\"x*y\"", "P,100",         "G,30",   "I,200",
                                        "C,0.9",     "M,0.1",         "X,5,-5", "Y,4,-4",
                                        "C1,yes",    "K1,\"x+y\",10", "C2,YES", "K2,x-y,3"};
    // The first `lines` lines of the full file, line `changed` (from 1) replaced by `text`.
    struct Case {
        std::size_t lines;
        int changed;
        std::string text, message;
    };
    const Case cases[] = {
        {0, 0, "", "line 1: the function to maximise is missing (the file has 0 lines)"},
        {1, 0, "", "line 2: Number of Population is missing (the file has 1 line)"},
        {3, 0, "", "line 4: Maximum Generation (Iteration) is missing (the file has 3 lines)"},
        {12, 2, "100", "line 2: Number of Population is missing"},  // a value without label
        {12, 3, "G", "line 3: Number of Genes (digits) is missing"},
        {5, 0, "", "line 6: Probability of Mutation is missing (the file has 5 lines)"},
        {6, 0, "", "line 7: the upper bound of X is missing (the file has 6 lines)"},
        {12, 7, "X,5", "line 7: the lower bound of X is missing"},
        {7, 0, "", "line 8: the upper bound of Y is missing (the file has 7 lines)"},
        {8, 0, "", "line 9: the switch of Constraint 1 is missing (the file has 8 lines)"},
        {9, 0, "", "line 10: the formula of Constraint 1 is missing (the file has 9 lines)"},
        {12, 10, "K1,\"x+y\"", "line 10: the right-hand value of Constraint 1 is missing"},
        {10, 0, "", "line 11: the switch of Constraint 2 is missing (the file has 10 lines)"},
        {11, 0, "", "line 12: the formula of Constraint 2 is missing (the file has 11 lines)"},
        {12, 12, "K2,x-y", "line 12: the right-hand value of Constraint 2 is missing"},
    };
    const std::string good =
        write(std::string("F,\"u-v\"\n") + Conditions + "U,1,0\nV,2,1\nC1,no\nC2,yes\nK2,u,9\n");
    for (const Case& k : cases) {
        std::string text;
        for (std::size_t n = 0; n < k.lines; ++n)
            text += (static_cast<int>(n) + 1 == k.changed ? k.text : full[n]) + "\r\n";
        SolveFixture fresh;
        fresh.handlers.OpenFilesRt(good);
        fresh.display.elements().RGCnstMthd.setItemIndex(0);
        fresh.display.elements().EditBestVal.setText("12.5");
        const std::vector<std::string> before = windowState(fresh.display);

        fresh.handlers.OpenFilesRt(write(text, "short.txt"));
        EXPECT_EQ(fresh.display.dialogs.messages,
                  std::vector<std::string>{"short.txt " + k.message})
            << k.lines << " lines, line " << k.changed << " '" << k.text << "'";
        EXPECT_EQ(windowState(fresh.display), before) << k.message;
    }

    // The whole file loads, as a check on the table above.
    f.handlers.OpenFilesRt(write([&] {
        std::string text;
        for (const std::string& line : full)
            text += line + "\n";
        return text;
    }()));
    EXPECT_TRUE(f.display.dialogs.messages.empty());
    EXPECT_EQ(f.display.elements().EditCnst2RHV.text(), "3");
}

// A bound line labelled with another unknown's letter would give its bounds to the wrong unknown,
// and a switch that is neither yes nor no would be taken for no: both are refused with the line,
// and the window keeps what it had. Labels that name what an unknown stands for stay free.
TEST_F(ProblemFile, ABoundLineOfAnotherUnknownAndASwitchNeitherYesNorNoAreRefused)
{
    const std::string allFive = "X,10,0\nY,20,0\nZ,30,0\nU,45,27\nV,45,27\n";
    struct Case {
        std::string text, message;
    };
    const Case cases[] = {
        // Five bound lines for a function of X, Z and V: Y's line stands where Z's belongs.
        {"F,x*z*v\n" + std::string(Conditions) + allFive + "C1,no\nC2,no\n",
         "line 8: this line is labelled \"Y\", but holds the bounds of Z (the function uses X, Z "
         "and V)"},
        {"F,z\n" + std::string(Conditions) + "v,1,0\nC1,no\nC2,no\n",
         "line 7: this line is labelled \"v\", but holds the bounds of Z (the function uses Z)"},
        {"F,x+y\n" + std::string(Conditions) + "Y,1,0\nX,2,0\nC1,no\nC2,no\n",
         "line 7: this line is labelled \"Y\", but holds the bounds of X (the function uses X and "
         "Y)"},
        // The constraints' switches.
        {"F,x*z*v\n" + std::string(Conditions) + "X,1,0\nZ,1,0\nV,1,0\nU,45,27\nV,45,27\n",
         "line 10: the switch of Constraint 1 must be yes or no, not '45'"},
        {"F,x\n" + std::string(Conditions) + "X,1,0\nC1,no\nC2,y.\n",
         "line 9: the switch of Constraint 2 must be yes or no, not 'y.'"},
        {"F,x\n" + std::string(Conditions) + "X,1,0\nC1,yes\nK1,x,1\nC2,\"\"\n",
         "line 10: the switch of Constraint 2 must be yes or no, not ''"},
    };
    for (const Case& k : cases) {
        SolveFixture fresh;
        fresh.handlers.OpenFilesRt(write("F,\"u-v\"\n" + std::string(Conditions) +
                                         "U,1,0\nV,2,1\nC1,no\nC2,yes\nK2,u,9\n"));
        const std::vector<std::string> before = windowState(fresh.display);
        fresh.handlers.OpenFilesRt(write(k.text, "read.txt"));
        EXPECT_EQ(fresh.display.dialogs.messages, std::vector<std::string>{"read.txt " + k.message})
            << k.text;
        EXPECT_EQ(windowState(fresh.display), before) << k.message;
    }

    // Labels that are no unknown's letter name what the unknown stands for, whatever they are.
    f.handlers.OpenFilesRt(write("F,x*z\n" + std::string(Conditions) +
                                 "xy,1,0\nZ,2,0\nConstraint1,NO\nConstraint2,no\n"));
    EXPECT_TRUE(f.display.dialogs.messages.empty());
    EXPECT_EQ(f.display.elements().EditMaxVal[0]->text(), "1");
    EXPECT_EQ(f.display.elements().EditMaxVal[2]->text(), "2");
    EXPECT_EQ(f.handlers.problemText().names[0], "xy");
}

// What Solve refuses in a loaded problem is named with its field's line of the problem file, for
// as long as the field holds the loaded text; a typed text keeps the bare caption.
TEST_F(ProblemFile, RefusalsAtSolveNameTheProblemFilesLine)
{
    // Two bound lines and a constraint after one that is off, so that each line counts.
    const std::vector<std::string> lines{"F,\"x*y\"", "P,6",    "G,8",          "I,20",
                                         "C,0.9",     "M,0.1",  "X,4,-4",       "Y,4,-4",
                                         "C1,no",     "C2,yes", "K2,\"x+y\",1", "Method,penalty"};
    struct Case {
        std::size_t line;  // counted from 1
        std::string text, message;
    };
    const Case cases[] = {
        {2, "P,10+0", "Number of Population (p.txt line 2): '10+0' is not a valid integer value"},
        {3, "G,3x", "Number of Genes (digits, p.txt line 3): '3x' is not a valid integer value"},
        {4, "I,0", "Maximum Generation (p.txt line 4) must be at least 1."},
        {4, "I,2p00",
         "Maximum Generation (Iteration, p.txt line 4): '2p00' is not a valid integer value"},
        {5, "C,0..9",
         "Probability of Crossover (p.txt line 5): '0..9' is not a valid floating point value"},
        {6, "M,q",
         "Probability of Mutation (p.txt line 6): 'q' is not a valid floating point value"},
        {8, "Y,-4,4",
         "Min Y (4, p.txt line 8) is above Max Y (-4, p.txt line 8): Min must be at "
         "most Max."},
        {8, "Y,4,",
         "Min Y (p.txt line 8) is empty: the function uses Y, so it needs both bounds, "
         "Max and Min."},
        {7, "X,y,-4", "Max X (p.txt line 7), column 1: the bound \"y\" uses the unknown y"},
        {7, "X,4,ln(-1)", "\nMin X (p.txt line 7), column "},
        {1, "F,\"x*y/0\"", "\nFunction (p.txt line 1), column 4: "},
        {11, "K2,\"x+y/0\",1", "\nConstraint 2 (p.txt line 11), column 4: "},
        {11, "K2,\"x+y\",1o",
         "Constraint 2 (right-hand value, p.txt line 11): '1o' is not a valid floating point "
         "value"},
    };
    for (const Case& k : cases) {
        std::vector<std::string> changed = lines;
        changed[k.line - 1] = k.text;
        SolveFixture fresh;
        fresh.handlers.OpenFilesRt(write(joinLines(changed) + "\n", "p.txt"));
        ASSERT_TRUE(fresh.display.dialogs.messages.empty()) << k.text;
        fresh.handlers.BtSolvClick();
        std::string shown;
        for (const std::string& message : fresh.display.dialogs.messages)
            shown += message + "\n";
        EXPECT_NE(shown.find(k.message), std::string::npos) << k.text << "\n" << shown;
    }

    // A typed text is named as ever, while a field that still holds its loaded text is not.
    const auto solve = [&](const std::function<void(const DisplayElements&)>& type) {
        SolveFixture fresh;
        fresh.handlers.OpenFilesRt(write(joinLines(lines) + "\n", "p.txt"));
        type(fresh.display.elements());
        fresh.handlers.BtSolvClick();
        return fresh.display.dialogs.messages;
    };
    EXPECT_EQ(
        solve([](const DisplayElements& e) { e.EditNofPop.setText("10+0"); }),
        std::vector<std::string>{"Number of Population: '10+0' is not a valid integer value"});
    EXPECT_EQ(solve([](const DisplayElements& e) { e.EditMinVal[1]->setText("5"); }),
              std::vector<std::string>{
                  "Min Y (5) is above Max Y (4, p.txt line 8): Min must be at most Max."});
}

// A name that is an unknown's letter is written as the row's letter, so that the file reads back.
TEST(ProblemFileText, NamesThatAreUnknownsLettersAreWrittenAsTheRowsLetters)
{
    ProblemText p;
    p.function = "x*y*z";
    p.conditions = {"10", "30", "20", "0.9", "0.1"};
    p.upper = {"1", "2", "3", "", ""};
    p.lower = {"0", "0", "0", "", ""};
    p.names = {"y", "X", "time"};
    const std::string text = writeProblemText(p);
    EXPECT_NE(text.find("\r\nX,1,0\r\nY,2,0\r\ntime,3,0\r\n"), std::string::npos) << text;
    const ProblemText back = readProblemText(text, "named.txt");
    EXPECT_EQ(back.upper, p.upper);
    EXPECT_EQ(back.names, (std::array<std::string, 5>{"", "", "time", "", ""}));
}

// The window's fields hold at most 32,767 characters and would cut a longer text: such a file
// is refused, naming the text and the limit, and the window keeps what it had. The longest text
// the fields hold loads whole.
TEST_F(ProblemFile, ATextLongerThanTheFieldsHoldIsRefused)
{
    std::string longest = "x";
    while (longest.size() < 32767)
        longest += "+x";
    ASSERT_EQ(longest.size(), 32767U);
    const std::string tail = "X,1,0\nC1,no\nC2,no\n";
    f.handlers.OpenFilesRt(write("F," + longest + "\n" + Conditions + tail));
    ASSERT_TRUE(f.display.dialogs.messages.empty());
    EXPECT_EQ(f.display.elements().EditFunctEqn.text(), longest);

    const std::vector<std::string> before = windowState(f.display);
    f.handlers.OpenFilesRt(write("F," + longest + "+x\n" + Conditions + tail, "long.txt"));
    EXPECT_EQ(f.display.dialogs.messages,
              std::vector<std::string>{"long.txt line 1: the function has 32,769 characters; the "
                                       "window's fields hold at most 32,767, so nothing is "
                                       "loaded"});
    EXPECT_TRUE(windowState(f.display) == before);  // no dump of 32,767 characters

    f.handlers.OpenFilesRt(
        write("F,x\n" + std::string(Conditions) + "X,1,0\nC1,yes\nK1," + longest + "+1,3\nC2,no\n",
              "long.txt"));
    EXPECT_EQ(f.display.dialogs.messages.back(),
              "long.txt: the formula of Constraint 1 has 32,769 characters; the window's fields "
              "hold at most 32,767, so nothing is loaded");
    EXPECT_TRUE(windowState(f.display) == before);  // no dump of 32,767 characters
}

// In a file with the labels Save Problem writes, a missing line is named by its label, where the
// values after it would be taken for others.
TEST_F(ProblemFile, AMissingLabelledLineIsNamed)
{
    const std::vector<std::string> full{"Function,\"x*y\"", "Population,100",  "Genes,30",
                                        "Generations,200",  "Crossover,0.9",   "Mutation,0.1",
                                        "X,5,-5",           "Y,4,-4",          "Constraint1,yes",
                                        "Formula1,x,1",     "Constraint2,yes", "Formula2,y,2"};
    struct Case {
        int dropped;  // the line left out, from 1
        std::string message;
    };
    const Case cases[] = {
        {4, "line 4: the Generations line (Maximum Generation (Iteration)) is missing: this line "
            "is labelled \"Crossover\""},
        {8, "line 8: the Y line (the bounds of Y) is missing: this line is labelled "
            "\"Constraint1\""},
        {10, "line 10: the Formula1 line (the formula of Constraint 1 and its right-hand value) "
             "is missing: this line is labelled \"Constraint2\""},
        // The last line: nothing follows to be misread.
        {12, "line 12: the formula of Constraint 2 is missing (the file has 11 lines)"},
    };
    for (const Case& k : cases) {
        std::string text;
        for (std::size_t n = 0; n < full.size(); ++n)
            if (static_cast<int>(n) + 1 != k.dropped)
                text += full[n] + "\n";
        SolveFixture fresh;
        fresh.handlers.OpenFilesRt(write(text, "labelled.txt"));
        EXPECT_EQ(fresh.display.dialogs.messages,
                  std::vector<std::string>{"labelled.txt " + k.message})
            << k.dropped;
    }
}

TEST_F(ProblemFile, LoadSampleAndOpenFile)
{
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    f.handlers.LoadFlClick();
    EXPECT_EQ(f.display.dialogs.messages,
              std::vector<std::string>{"ZolvaInput.txt was not found in the current directory."});

    // A short sample changes nothing either.
    f.display.dialogs.messages.clear();
    write("F,x\nP,100\n", "ZolvaInput.txt");
    f.handlers.LoadFlClick();
    EXPECT_EQ(
        f.display.dialogs.messages,
        std::vector<std::string>{
            "ZolvaInput.txt line 3: Number of Genes (digits) is missing (the file has 2 lines)"});
    EXPECT_EQ(f.display.elements().EditFunctEqn.text(), "10-(x-1)^2-(y-2)^2");

    f.display.dialogs.messages.clear();
    write(std::string("F,x\n") + Conditions + "X,1,0\nC1,no\nC2,no\n", "ZolvaInput.txt");
    f.display.dialogs.answer = [](const std::string&) { return true; };  // replace typed work
    f.handlers.LoadFlClick();
    EXPECT_EQ(f.display.elements().EditFunctEqn.text(), "x");

    const std::string other = write(std::string("F,y\n") + Conditions + "Y,1,0\nC1,no\nC2,no\n");
    f.handlers.OpenFlClick(std::nullopt);  // cancelled
    EXPECT_EQ(f.display.elements().EditFunctEqn.text(), "x");
    f.handlers.OpenFlClick(folder.file("missing.txt"));  // refused with what it is
    EXPECT_EQ(f.display.elements().EditFunctEqn.text(), "x");
    ASSERT_EQ(f.display.dialogs.messages.size(), 1u);
    EXPECT_NE(f.display.dialogs.messages[0].find("missing.txt"), std::string::npos);
    EXPECT_NE(f.display.dialogs.messages[0].find("no such file"), std::string::npos)
        << f.display.dialogs.messages[0];
    f.display.dialogs.messages.clear();
    f.handlers.OpenFlClick(other);
    EXPECT_EQ(f.display.elements().EditFunctEqn.text(), "y");
    EXPECT_TRUE(f.display.dialogs.messages.empty());
    std::filesystem::current_path(previous);
}

// Load Sample and Open file ask before they replace work that closing would lose (typed since
// start, the last load or All Clear, or a result shown), No as the default: No changes nothing.
// With nothing to lose, or for a file that is refused, nothing is asked; the batch runner's load
// never asks.
TEST_F(ProblemFile, LoadsAskBeforeReplacingWork)
{
    const std::string sample =
        write(std::string("F,x\n") + Conditions + "X,1,0\nC1,no\nC2,no\n", "ZolvaInput.txt");
    const std::string shortFile = write("F,x\nP,100\n", "short.txt");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    struct Case {
        const char* what;
        std::function<void(MemoryDisplay&, DisplayHandlers&)> work;
        bool lost;
    };
    const Case cases[] = {
        {"a fresh window", [](MemoryDisplay&, DisplayHandlers&) {}, false},
        {"a typed function",
         [](MemoryDisplay& d, DisplayHandlers&) { d.elements().EditFunctEqn.setText("y"); }, true},
        {"another method",
         [](MemoryDisplay& d, DisplayHandlers&) { d.elements().RGCnstMthd.setItemIndex(0); }, true},
        {"a result",
         [](MemoryDisplay& d, DisplayHandlers&) { d.elements().EditBestVal.setText("1"); }, true},
        {"a loaded file", [&](MemoryDisplay&, DisplayHandlers& h) { h.OpenFilesRt(sample); },
         false},
        {"All Clear after typing",
         [](MemoryDisplay& d, DisplayHandlers& h) {
             d.elements().EditFunctEqn.setText("y");
             h.AClearClick();
         },
         false},
    };
    const std::function<void(DisplayHandlers&)> loads[] = {
        [](DisplayHandlers& h) { h.LoadFlClick(); },
        [&](DisplayHandlers& h) { h.OpenFlClick(sample); },
    };
    for (const Case& k : cases) {
        for (const auto& load : loads) {
            MemoryDisplay d;
            Random random;
            DisplayHandlers h(d.elements(), random, d.typedWork());
            k.work(d, h);
            load(h);  // answered No
            const std::vector<std::string> asked =
                k.lost ? std::vector<std::string>{"Replace the problem and the result with "
                                                  "ZolvaInput.txt?"}
                       : std::vector<std::string>{};
            EXPECT_EQ(d.dialogs.destructive, asked) << k.what;
            EXPECT_EQ(d.elements().EditNofPop.text(), k.lost ? "" : "100") << k.what;
            d.dialogs.answer = [](const std::string&) { return true; };
            load(h);
            EXPECT_EQ(d.elements().EditNofPop.text(), "100") << k.what;
            // The loaded problem is the new baseline, and no result of another problem stays.
            EXPECT_EQ(h.workWouldBeLost(), !d.elements().EditBestVal.text().empty()) << k.what;
        }
    }

    MemoryDisplay d;
    Random random;
    DisplayHandlers h(d.elements(), random, d.typedWork());
    d.elements().EditFunctEqn.setText("y");
    h.OpenFlClick(shortFile);  // refused
    EXPECT_EQ(d.dialogs.messages.size(), 1u);
    EXPECT_EQ(d.elements().EditFunctEqn.text(), "y");
    // A read that fails (this process's memory fails at its first page) is a message too.
    h.OpenFlClick("/proc/self/mem");
    EXPECT_EQ(d.dialogs.messages.back(),
              "Cannot read file \"/proc/self/mem\": the disk reported an input/output error");
    EXPECT_EQ(d.elements().EditFunctEqn.text(), "y");
    h.OpenFilesRt(sample);
    EXPECT_TRUE(d.dialogs.questions.empty());
    EXPECT_EQ(d.elements().EditFunctEqn.text(), "x");
    std::filesystem::current_path(previous);
}

// Lines after those the problem needs set the method, the options and the seed, in any order and
// any case of their labels; other lines there are passed over. A file without them leaves the
// method and the options as they were and empties the seed.
TEST_F(ProblemFile, SettingsLinesSetTheMethodTheOptionsAndTheSeed)
{
    const std::string problem = std::string("F,x\n") + Conditions + "X,1,0\nC1,no\nC2,no\n";
    struct Case {
        std::string tail;
        int method;  // RGCnstMthd after the load, from 2 (graded) before it
        bool robust, refine;  // both ticked before the load
        std::string seed;  // "5" before the load
    };
    const Case cases[] = {
        {"", 2, true, true, ""},
        {"Method,penalty\nRobust,no\nRefine,NO\nSeed,4294967295\n", 0, false, false, "4294967295"},
        {"note,anything\nseed,17\nMETHOD,none\nRefine,yes\n", -1, true, true, "17"},
        {"Method,discard\nMethod,graded\n", 2, true, true, ""},  // the last line wins
    };
    for (const Case& k : cases) {
        SolveFixture g;
        const DisplayElements& e = g.display.elements();
        e.RGCnstMthd.setItemIndex(2);
        e.CBRobust.setChecked(true);
        e.CBRefine.setChecked(true);
        e.EditSeed.setText("5");
        g.handlers.OpenFilesRt(write(problem + k.tail));
        EXPECT_TRUE(g.display.dialogs.messages.empty()) << k.tail;
        EXPECT_EQ(e.RGCnstMthd.itemIndex(), k.method) << k.tail;
        EXPECT_EQ(e.CBRobust.checked(), k.robust) << k.tail;
        EXPECT_EQ(e.CBRefine.checked(), k.refine) << k.tail;
        EXPECT_EQ(e.EditSeed.text(), k.seed) << k.tail;
    }

    // A setting that does not read changes nothing and names the file and the line.
    const std::pair<std::string, std::string> refused[] = {
        {"Robust,maybe", "problem.txt line 10: Robust must be yes or no, not 'maybe'"},
        {"Refine", "problem.txt line 10: the value of Refine is missing"},
        {"Seed,-1", "problem.txt line 10: '-1' is not a seed (a whole number from 0 to "
                    "4294967295)"},
        {"Seed,4294967296", "problem.txt line 10: '4294967296' is not a seed (a whole number "
                            "from 0 to 4294967295)"},
        {"Method,best", "problem.txt: the method 'best' is none of penalty, discard, graded and "
                        "none"},
    };
    for (const auto& [line, message] : refused) {
        SolveFixture g;
        g.handlers.OpenFilesRt(write(problem + line + "\n"));
        EXPECT_EQ(g.display.dialogs.messages, std::vector<std::string>{message}) << line;
        EXPECT_EQ(g.display.elements().EditFunctEqn.text(), "10-(x-1)^2-(y-2)^2") << line;
    }
}

// A loaded problem shows no result of the one before: Open file, Load Sample and the batch
// runner's load empty the result fields, the formula window, the gauge and the progress chart.
TEST_F(ProblemFile, ALoadShowsNoResultOfTheProblemBefore)
{
    const std::string file =
        write(std::string("F,x\n") + Conditions + "X,1,0\nC1,no\nC2,no\n", "ZolvaInput.txt");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const std::function<void(DisplayHandlers&)> loads[] = {
        [](DisplayHandlers& h) { h.LoadFlClick(); },
        [&](DisplayHandlers& h) { h.OpenFlClick(file); },
        [&](DisplayHandlers& h) { h.OpenFilesRt(file); },
    };
    for (const auto& load : loads) {
        SolveFixture g;
        ProgressLog log;
        g.handlers.recordProgress(&log);
        g.display.dialogs.answer = [](const std::string&) { return true; };
        g.handlers.BtSolvClick();
        ASSERT_NE(g.display.elements().EditBestVal.text(), "");
        load(g.handlers);
        EXPECT_EQ(g.display.elements().EditFunctEqn.text(), "x");
        EXPECT_EQ(g.display.elements().EditBestVal.text(), "");
        EXPECT_EQ(g.display.elements().EditSolutn[1]->text(), "");
        EXPECT_EQ(g.display.Equation.EditFunctRPN.text(), "");
        EXPECT_EQ(g.display.Gauge1.position(), 0);
        EXPECT_TRUE(log.points().empty());
        EXPECT_FALSE(g.handlers.shownResult());
    }
    std::filesystem::current_path(previous);
}

// The problem files among the examples.
std::vector<std::string> exampleProblems()
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(EXAMPLES_DIR)) {
        const std::filesystem::path& path = entry.path();
        const bool problem = path.filename().string().starts_with("Zolva") ||
                             path.parent_path().filename() == "literature";
        if (problem && path.extension() == ".txt")
            files.push_back(path.string());
    }
    return files;
}

// Save Problem writes what Open file reads back into the same fields, and saving that again
// writes the same file.
TEST_F(ProblemFile, ASavedProblemOpensIntoTheSameFields)
{
    const auto roundTrip = [&](SolveFixture& from, const std::string& label) {
        const std::string saved = folder.file("saved.txt");
        from.handlers.SavePrbClick(saved);
        SolveFixture to("junk");
        to.constrain(2, "junk", "junk");
        to.handlers.OpenFilesRt(saved);
        EXPECT_TRUE(to.display.dialogs.messages.empty()) << label;
        EXPECT_EQ(windowState(to.display), windowState(from.display)) << label;
        EXPECT_EQ(to.handlers.problemText(), from.handlers.problemText()) << label;
        const std::string again = folder.file("again.txt");
        to.handlers.SavePrbClick(again);
        EXPECT_EQ(readTextFileLines(again), readTextFileLines(saved)) << label;
    };
    const std::vector<std::string> files = exampleProblems();
    ASSERT_GE(files.size(), 20u);
    for (const std::string& file : files) {
        SolveFixture from;
        from.handlers.OpenFilesRt(file);
        ASSERT_TRUE(from.display.dialogs.messages.empty()) << file;
        roundTrip(from, file);
    }
    // Typed texts that need quotes: blanks, commas, double quotes, empty values; three unknowns
    // whose bound lines follow the unknowns list.
    SolveFixture typed("v * \"x\", z");
    typed.display.elements().EditNofPop.setText("");
    typed.display.elements().EditPrbMut.setText(" 0.1");
    typed.display.elements().EditMaxVal[0]->setText("2, 3");
    typed.display.elements().EditMinVal[2]->setText("");
    typed.display.elements().EditMaxVal[4]->setText("pi / 2");
    for (const int unused : {1, 3}) {  // Y and U: the file has no bounds for them
        typed.display.elements().EditMaxVal[unused]->setText("");
        typed.display.elements().EditMinVal[unused]->setText("");
    }
    typed.constrain(1, "x + y", "1,5");
    typed.constrain(2, "\"z\"", "");
    typed.display.elements().RGCnstMthd.setItemIndex(-1);
    typed.display.elements().CBRobust.setChecked(true);
    typed.display.elements().EditSeed.setText("31");
    UnknownsList unknowns{};
    typed.handlers.FunctnCnfrm(unknowns);
    roundTrip(typed, "typed");
    typed.display.elements().EditSeed.setText("x");  // no seed: nothing is written
    typed.handlers.SavePrbClick(folder.file("refused.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder.file("refused.txt")));
    EXPECT_EQ(typed.display.dialogs.messages,
              std::vector<std::string>{"Seed: 'x' is not a seed: write a whole number from 0 to "
                                       "4294967295, or leave the field empty for a seed from the "
                                       "clock."});
    // The lines as a user reads them; a constraint not in use is saved as off, without texts.
    SolveFixture off;
    off.constrain(1, "x", "1");
    off.display.elements().EditCnst2Eqn.setText("y");
    off.display.elements().EditCnst2RHV.setText("2");
    off.handlers.SavePrbClick(folder.file("off.txt"));
    EXPECT_EQ(readTextFileLines(folder.file("off.txt")),
              (std::vector<std::string>{
                  "Function,10-(x-1)^2-(y-2)^2", "Population,6", "Genes,8", "Generations,20",
                  "Crossover,0.9", "Mutation,0.1", "X,4,-4", "Y,4,-4", "Constraint1,yes",
                  "Formula1,x,1", "Constraint2,no", "Method,discard", "Robust,no", "Refine,no"}));
}

}  // namespace

}  // namespace zolva

namespace zolva {

namespace {

// A function exported from a network: the bound lines name the inputs and a "Network" line says
// where the function came from. Both go with the function: Save keeps them while the function is
// the one opened, and drops them once it is changed.
TEST_F(ProblemFile, ANetworkLineAndNamedBoundsGoWithTheFunction)
{
    const std::string file =
        write(std::string("Function,\"x*y\"\n") + Conditions +
              "\"inlet temperature\",200,140\ntime,60,20\nConstraint1,no\nConstraint2,no\n"
              "Robust,yes\nNetwork,yield,minimise,Yield.csv\n");
    f.handlers.OpenFilesRt(file);
    ASSERT_TRUE(f.display.dialogs.messages.empty());
    EXPECT_EQ(f.handlers.sourceNote(),
              "The function is a network's estimate of yield, negated so that Solve minimises it, "
              "(Trelo, Yield.csv): X is inlet temperature, Y is time");
    const ProblemText p = f.handlers.problemText();
    EXPECT_EQ(p.names[0], "inlet temperature");
    EXPECT_EQ(p.source, (NetworkSource{"yield", true, "Yield.csv"}));
    f.handlers.SavePrbClick(folder.file("kept.txt"));
    const std::vector<std::string> kept = readTextFileLines(folder.file("kept.txt"));
    EXPECT_EQ(kept[6], "\"inlet temperature\",200,140");
    EXPECT_EQ(kept.back(), "Network,yield,minimise,Yield.csv");

    f.display.elements().EditFunctEqn.setText("x*y+1");
    EXPECT_EQ(f.handlers.sourceNote(), "");
    f.handlers.SavePrbClick(folder.file("changed.txt"));
    const std::vector<std::string> changed = readTextFileLines(folder.file("changed.txt"));
    EXPECT_EQ(changed[6], "X,200,140");
    EXPECT_EQ(changed.back().rfind("Network", 0), std::string::npos);

    f.handlers.OpenFilesRt(
        write(std::string("Function,x\n") + Conditions +
              "X,1,0\nConstraint1,no\nConstraint2,no\nNetwork,yield,best,a.csv\n"));
    EXPECT_EQ(f.display.dialogs.messages.back(),
              "problem.txt line 10: the Network line holds the output, maximise or minimise, and "
              "the file");
}

}  // namespace

}  // namespace zolva
