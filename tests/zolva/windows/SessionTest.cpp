// A whole session in the main window, dialogs answered through scripted interfaces.
#include <functional>
#include <sys/stat.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "tests/zolva/windows/ZolvaGuiFixture.h"
#include "zolva/handlers/DisplayHandlers.h"
#include "zolva/handlers/MemoryDisplay.h"

namespace zolva {

namespace {
// Returns the checked id of the first QButtonGroup found in the window. Qt gives -1 when no button
// in the group is checked, as after All Clear.
int methodIndex(TDisplay& display)
{
    const auto* group = display.findChild<QButtonGroup*>();
    return group->checkedId();
}
}  // namespace

// Checks the fresh window, loads the sample and solves it. The same file and seed are then run
// through DisplayHandlers on a MemoryDisplay, and every result and formula text must match.
TEST_F(ZolvaGuiTest, SampleSessionSolvesAsTheHandlerLogicDoesAndFillsTheFormulaWindow)
{
    EXPECT_EQ(display->windowTitle(), QStringLiteral("Zolva"));
    EXPECT_EQ(methodIndex(*display), 1);
    EXPECT_FALSE(display->Equation().isVisible());
    // A fresh window has every text field empty.
    for (const auto& [name, text] : allTexts())
        EXPECT_TRUE(text.isEmpty()) << name.toStdString();

    writeSample();
    item("LoadFl").trigger();
    EXPECT_EQ(text("EditFunctEqn"), "-(x-1)^2-(y-2)^2+10");
    EXPECT_EQ(text("EditNofUkw"), "2");
    EXPECT_EQ(text("EditMaxVal2"), "5");
    EXPECT_EQ(text("EditCnst1Eqn"), "x+y");
    EXPECT_TRUE(display->findChild<QCheckBox*>("CBCnstrnt1")->isChecked());

    // The Solve click runs to completion: no message is raised, and the gauge ends at 100.
    display->findChild<QPushButton*>("BtSolGuess")->click();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(display->findChild<QProgressBar*>("Gauge1")->value(), 100);

    // The same problem and seed through the handler logic in memory gives the same texts.
    MemoryDisplay memory;
    Random memoryRandom;
    // Seed 7 makes the in-memory run draw the same numbers as the window's run, so their texts can
    // be compared field for field.
    memoryRandom.setSeedSource([] { return 7u; });
    // The handlers work on the memory display's elements and typed-work state. OpenFilesRt loads
    // the same sample file the window loaded.
    DisplayHandlers handlers(memory.elements(), memoryRandom, memory.typedWork());
    handlers.OpenFilesRt(folder.file("ZolvaInput.txt"));
    handlers.BtSolvClick();
    // This guards the comparison below: two empty texts would match without any solve having taken
    // place.
    EXPECT_FALSE(memory.elements().EditBestVal.text().empty());
    EXPECT_EQ(text("EditBestVal"), memory.elements().EditBestVal.text());
    // Solution rows 1 to 5 map to EditSolutn[0] to EditSolutn[4].
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(text(("EditSolutn" + std::to_string(row)).c_str()),
                  memory.elements().EditSolutn[row - 1]->text());
    EXPECT_EQ(formula("EditFunctEqn").text().toStdString(), memory.Equation.EditFunctEqn.text());
    EXPECT_EQ(formula("EditFunctRPN").text().toStdString(), memory.Equation.EditFunctRPN.text());
    EXPECT_EQ(formula("EditCnst1RPN").text(), QStringLiteral(" x , y , + , "));
    EXPECT_EQ(formula("EditCnst1RHV").text(), QStringLiteral("2"));
    // The sample has only the first constraint, so the second constraint's RPN stays empty.
    EXPECT_TRUE(formula("EditCnst2RPN").text().isEmpty());
}

// Runs graded penalty with Refine, then continues for 50 more generations. The same steps are
// repeated in memory, and both sides must agree on the continued result.
TEST_F(ZolvaGuiTest, GradedPenaltyRefineAndContinueReachTheHandlerLogic)
{
    writeSample();
    item("LoadFl").trigger();
    // Radio item 2 in the window matches setItemIndex(2) on the memory side, so both runs use the
    // same method.
    display->findChild<QRadioButton*>("RGCnstMthdItem2")->click();
    display->findChild<QCheckBox*>("CBRefine")->click();
    display->findChild<QPushButton*>("BtSolGuess")->click();
    field("EditMaxItr").setText("50");
    display->findChild<QCheckBox*>("CBContinue")->click();
    display->findChild<QPushButton*>("BtSolGuess")->click();
    EXPECT_TRUE(dialogs.messages.empty());

    MemoryDisplay memory;
    Random memoryRandom;
    memoryRandom.setSeedSource([] { return 7u; });
    DisplayHandlers handlers(memory.elements(), memoryRandom, memory.typedWork());
    handlers.OpenFilesRt(folder.file("ZolvaInput.txt"));
    memory.elements().RGCnstMthd.setItemIndex(2);
    memory.elements().CBRefine.setChecked(true);
    handlers.BtSolvClick();
    memory.elements().EditMaxItr.setText("50");
    memory.elements().CBContinue.setChecked(true);
    handlers.BtSolvClick();
    ASSERT_TRUE(memory.dialogs.messages.empty());
    // A final generation of 151 shows that the second solve continued from the first run instead
    // of restarting with 50 generations.
    EXPECT_EQ(handlers.engine().lastRun()->Gen, 151);
    EXPECT_EQ(text("EditBestVal"), memory.elements().EditBestVal.text());
    EXPECT_EQ(text("EditSolutn1"), memory.elements().EditSolutn[0]->text());
    EXPECT_EQ(text("EditSolutn2"), memory.elements().EditSolutn[1]->text());
    // -(x-1)^2-(y-2)^2+10 under x+y < 2: 9.5 at x = 0.5, y = 1.5.
    EXPECT_EQ(text("EditBestVal"), "9.5000000");
}

TEST_F(ZolvaGuiTest, ShowRpnTogglesTheFormulaWindowAndItsCaptionWhileTheCloseBoxOnlyHides)
{
    QAction& showRpn = item("ShwRPN");
    EXPECT_EQ(showRpn.text(), QStringLiteral("Show &RPN"));
    showRpn.trigger();
    EXPECT_TRUE(display->Equation().isVisible());
    EXPECT_EQ(showRpn.text(), QStringLiteral("Hide &RPN"));
    EXPECT_EQ(display->Equation().windowTitle(), QStringLiteral("Zolva Equations"));
    showRpn.trigger();
    EXPECT_FALSE(display->Equation().isVisible());
    EXPECT_EQ(showRpn.text(), QStringLiteral("Show &RPN"));

    // The close box hides the window but leaves the caption at "Hide". The next trigger shows the
    // window rather than hiding it, and the caption stays "Hide".
    showRpn.trigger();
    display->Equation().close();
    EXPECT_FALSE(display->Equation().isVisible());
    EXPECT_EQ(showRpn.text(), QStringLiteral("Hide &RPN"));
    showRpn.trigger();
    EXPECT_TRUE(display->Equation().isVisible());
    EXPECT_EQ(showRpn.text(), QStringLiteral("Hide &RPN"));
}

// With No, All Clear leaves every text and the method choice as they were after loading and
// solving. With Yes, it empties the texts, unchecks the constraints and the method, and resets the
// gauge.
TEST_F(ZolvaGuiTest, AllClearAsksFirstAndEmptiesEverythingOnlyOnYes)
{
    writeSample();
    item("LoadFl").trigger();
    display->findChild<QPushButton*>("BtSolGuess")->click();
    const auto loaded = allTexts();

    // The scripted answer returns false, which the test treats as No; the prompt text is recorded
    // in dialogs.questions.
    dialogs.answer = [](const std::string&) { return false; };
    item("AClear").trigger();
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{"Clear all fields?"});
    EXPECT_EQ(allTexts(), loaded);
    EXPECT_EQ(methodIndex(*display), 1);

    dialogs.answer = [](const std::string&) { return true; };
    item("AClear").trigger();
    for (const auto& [name, text] : allTexts())
        EXPECT_TRUE(text.isEmpty()) << name.toStdString();
    EXPECT_FALSE(display->findChild<QCheckBox*>("CBCnstrnt1")->isChecked());
    EXPECT_FALSE(display->findChild<QCheckBox*>("CBCnstrnt2")->isChecked());
    // The result -1 shows that no method radio button is left checked.
    EXPECT_EQ(methodIndex(*display), -1);
    EXPECT_EQ(display->findChild<QProgressBar*>("Gauge1")->value(), 0);  // no run is shown
}

// Empties the population and changes the unknown count to 9. Solving then raises a single message,
// and every text, including the typed 9, and the gauge must stay as before.
TEST_F(ZolvaGuiTest, SolveWithoutPopulationReportsAndChangesNothing)
{
    writeSample();
    item("LoadFl").trigger();
    display->findChild<QPushButton*>("BtSolGuess")->click();
    field("EditNofPop").clear();
    field("EditNofUkw").setText("9");
    const auto before = allTexts();
    const int gauge = display->findChild<QProgressBar*>("Gauge1")->value();

    display->findChild<QPushButton*>("BtSolGuess")->click();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Check Computational Conditions"});
    EXPECT_EQ(allTexts(), before);
    EXPECT_EQ(display->findChild<QProgressBar*>("Gauge1")->value(), gauge);
}

TEST_F(ZolvaGuiTest, OpenFileLoadsTheChosenFileAndNothingWhenCancelled)
{
    const std::string chosen = folder.write("problem.txt", sampleProblem);
    // The first answer, std::nullopt, acts as a cancelled dialog and must load nothing. The second
    // answer loads the file.
    files.answers = {std::nullopt, chosen};
    item("OpenFl").trigger();
    EXPECT_EQ(text("EditFunctEqn"), "");
    item("OpenFl").trigger();
    EXPECT_EQ(text("EditFunctEqn"), "-(x-1)^2-(y-2)^2+10");
    EXPECT_TRUE(dialogs.messages.empty());
}

// Open and a file named on the command line refuse a named pipe, a device, a folder or a missing
// name, saying what it is, without opening it (a pipe without a writer would hold the window).
TEST_F(ZolvaGuiTest, OpenSaysWhatASpecialFileIs)
{
    const std::string pipe = folder.file("pipe");
    // Creates a real named pipe with mode 0600 so the check runs against an actual FIFO.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string dir = folder.path().string();
    const std::string missing = folder.file("none.txt");
    for (const auto& [name, what] : std::vector<std::pair<std::string, std::string>>{
             {pipe, "is a named pipe (FIFO), not a regular file"},
             {"/dev/zero", "is a device, not a regular file"},
             {dir, "is a folder"},
             {missing, "no such file"}}) {
        // Messages are cleared for each name, so only the two messages raised for that name are
        // compared.
        dialogs.messages.clear();
        files.answers = {name};
        item("OpenFl").trigger();
        // The Open menu, answered with the name, and openFile, used for a command-line name, must
        // each raise the same message. That gives two identical entries.
        display->openFile(name);
        EXPECT_EQ(dialogs.messages,
                  std::vector<std::string>(2, "Cannot open \"" + name + ("\": " + what)));
    }
    // None of the four names loaded anything into any field.
    for (const auto& [name, text] : allTexts())
        EXPECT_TRUE(text.isEmpty()) << name.toStdString();
}

// writeSample is not called, so the sample file is missing. Exactly one message must name it, and
// no field may change.
TEST_F(ZolvaGuiTest, LoadSampleWithoutTheSampleFileSaysSoAndLoadsNothing)
{
    item("LoadFl").trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].find("ZolvaInput.txt"), std::string::npos);
    for (const auto& [name, text] : allTexts())
        EXPECT_TRUE(text.isEmpty()) << name.toStdString();
}

// The title bar's close box asks Exit's question only when typed work or results would be lost.
TEST_F(ZolvaGuiTest, ClosingAsksWhenTypedWorkOrResultsWouldBeLost)
{
    // One step of a cumulative sequence: a label, an action applied on top of the earlier steps,
    // and whether closing should then ask.
    struct Step {
        const char* what;
        std::function<void()> act;
        bool asks;
    };
    // Answers Yes to the question raised before replacing typed work. The answer is then reset to
    // nullptr so later questions fall back to No.
    const auto loadOver = [this] {  // the question before the load is answered Yes
        dialogs.answer = [](const std::string&) { return true; };
        item("LoadFl").trigger();
        dialogs.answer = nullptr;
    };
    const Step steps[] = {
        {"a fresh window", [] {}, false},
        {"a typed value", [this] { field("EditNofPop").setText("30"); }, true},
        {"the sample loaded over it", loadOver, false},
        {"a constraint switched off",
         [this] { display->findChild<QCheckBox*>("CBCnstrnt1")->setChecked(false); }, true},
        {"the sample again", loadOver, false},
        {"a result", [this] { display->BtSolvClick(); }, true},
        {"All Clear",
         [this] {
             dialogs.answer = [](const std::string&) { return true; };
             item("AClear").trigger();
             dialogs.answer = nullptr;
         },
         false},
    };
    // The sample is written before the steps so that both loadOver steps find the file.
    writeSample();
    for (const Step& step : steps) {
        step.act();
        // Both lists are cleared so each step checks only the questions raised by its own close.
        dialogs.questions.clear();
        dialogs.destructive.clear();
        // The window is shown again because a close without a question hides it.
        display->show();
        // close() returns true when the window closed. A question answered No refuses the close,
        // so it returns false exactly when the step asks.
        EXPECT_EQ(display->close(), !step.asks) << step.what;  // a question is answered No
        const std::vector<std::string> asked =
            step.asks ? std::vector<std::string>{"Exit Zolva?"} : std::vector<std::string>{};
        EXPECT_EQ(dialogs.destructive, asked) << step.what;
        EXPECT_EQ(dialogs.questions, asked) << step.what;
        EXPECT_EQ(display->isVisible(), step.asks) << step.what;
    }

    // Yes closes; Exit answered Yes does not ask a second time.
    field("EditNofPop").setText("31");
    display->show();
    dialogs.answer = [](const std::string&) { return true; };
    EXPECT_TRUE(display->close());
    display->show();
    dialogs.questions.clear();
    // Exit asks once; the close it causes must not ask a second time, so exactly one question is
    // recorded.
    item("Exit").trigger();
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{"Exit Zolva?"});
    EXPECT_FALSE(display->isVisible());
}

}  // namespace zolva
