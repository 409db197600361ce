// The learning rate and momentum fields, "Graph > Training" and the network and condition files
// through the main window's menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QTemporaryDir>
#include <QValueAxis>

#include "platform/TextLines.h"
#include "shared/Logic/MemoryElements.h"
#include "shared/QtElements/ScriptedFileChooser.h"
#include "trelo/windows/TreloWindows.h"

namespace trelo {

namespace {

struct CurveSession : testing::Test {
    QTemporaryDir dir;
    // All Clear and loads go ahead; every other question is answered No.
    ScriptedDialogs dialogs = [] {
        ScriptedDialogs scripted;
        scripted.answer = [](const std::string& question) {
            return question == "Clear all fields?" || question.rfind("Replace ", 0) == 0;
        };
        return scripted;
    }();
    ScriptedFileChooser openDialog, saveDialog;
    // Declared after dialogs and both choosers, windows is built after them and destroyed before
    // them; display, declared after windows, refers to a member already built.
    TreloWindows windows{{&dialogs, &openDialog, &saveDialog}};
    TDisplay& display = windows.Display;

    CurveSession()
    {
        // Seed 11 fixes the run's random draws, so iteration counts and estimates repeat.
        display.random().setSeedSource([] { return 11u; });
        const std::string file = path("c.txt");
        writeTextFile(file, "Inputs,1\nHidden,2\nOutputs,1\nThreshold,0\nBias,true\n"
                            "Tolerance,0.0001\nMaxIteration,450\nSamples\n0,0\n0.5,0.3\n1,1\n"
                            "Estimate\n0.25\n0.75\n");
        openDialog.answers = {file};
        // The one queued answer opens c.txt, so every test starts with its conditions loaded: at
        // most 450 iterations, three samples and two estimate rows.
        display.OpenFlClick();
    }
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
    // Both look up by object name under the main window only.
    QLineEdit& field(const char* name) { return *display.findChild<QLineEdit*>(name); }
    QAction& item(const char* name) { return *display.findChild<QAction*>(name); }
};

TEST_F(CurveSession, LearningRateAndMomentumAreConditionFields)
{
    for (const auto& [name, text, top] :
         {std::tuple{"EditRlxParm", "0.3", 251}, std::tuple{"EditAccParm", "0.0", 283}}) {
        QLineEdit& edit = field(name);
        EXPECT_TRUE(edit.isVisibleTo(&display)) << name;
        EXPECT_EQ(edit.text(), text);
        EXPECT_EQ(edit.geometry(), QRect(144, top, 49, 21));
    }
    QStringList labels;
    for (const QLabel* label : display.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("Learning Rate"));
    EXPECT_TRUE(labels.contains("Momentum"));
    const auto nextByTab = [](QWidget* widget) {
        // The do-while steps past the starting widget before testing, then skips widgets without
        // Tab focus, giving the next stop Tab would reach.
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus));
        return widget;
    };
    EXPECT_EQ(nextByTab(&field("EditMaxIter")), &field("EditRlxParm"));
    EXPECT_EQ(nextByTab(&field("EditRlxParm")), &field("EditAccParm"));
    EXPECT_EQ(nextByTab(&field("EditAccParm")), &field("EditNofData"));

    field("EditAccParm").setText("1");
    display.BtDatTraiClick();
    // Momentum must lie from 0 up to but not including 1, so "1" is refused with a message and no
    // training; All Clear then restores the default "0.0".
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Momentum \"1\" must be a number from 0 up to but not "
                                       "including 1"});
    display.BtCndRsetClick();
    EXPECT_EQ(field("EditAccParm").text(), "0.0");
}

// A fresh Train starts a new curve, Continue training extends it; one point per 100 iterations
// and one at the end.
TEST_F(CurveSession, TrainingCurveFollowsTheRuns)
{
    EXPECT_EQ(item("Training1").shortcut(), QKeySequence("Ctrl+T"));
    display.BtDatTraiClick();  // ends at 450: the question is answered No
    ASSERT_EQ(field("EditLbIter").text(), "450");
    item("Training1").trigger();
    TCurve& curve = windows.Curve;
    EXPECT_TRUE(curve.isVisible());
    EXPECT_EQ(curve.windowTitle(), "Training");
    // The 450-iteration run gives points at 99, 199, 299, 399 and 450: one at each hundredth
    // iteration and one at the end.
    ASSERT_EQ(curve.Series1().count(), 5);
    EXPECT_EQ(curve.Series1().at(0).x(), 99);
    EXPECT_EQ(curve.Series1().at(4).x(), 450);
    EXPECT_GT(curve.Series1().at(4).y(), 0);
    EXPECT_LE(curve.axisY().min(), curve.Series1().at(4).y());
    EXPECT_GE(curve.axisX().max(), 450);

    QCheckBox* continueTraining = display.findChild<QCheckBox*>("CheckBox1");
    continueTraining->setChecked(true);
    field("EditMaxIter").setText("650");
    display.BtDatTraiClick();
    // The window is already open, so it is refreshed before its series are read.
    curve.Refresh();
    ASSERT_EQ(curve.Series1().count(), 8);  // and 499, 599, 650
    EXPECT_EQ(curve.Series1().at(7).x(), 650);

    continueTraining->setChecked(false);
    // With Continue off, Train starts again from iteration 0 up to 650: six points from 99 to 599,
    // plus 650.
    display.BtDatTraiClick();
    curve.Refresh();
    ASSERT_EQ(curve.Series1().count(), 7);  // 99 to 599, and 650
    EXPECT_EQ(curve.Series1().at(0).x(), 99);
}

TEST_F(CurveSession, NetworkAndConditionFilesThroughTheMenus)
{
    display.BtDatTraiClick();
    display.BtRslEstmClick();
    const auto estimates = display.elements().MemoResults.lines();
    // Answers are taken in trigger order: net.txt for the network, saved.txt for the conditions.
    saveDialog.answers = {path("net.txt"), path("saved.txt")};
    item("SaveNetwork1").trigger();
    item("SaveConditions1").trigger();
    ASSERT_TRUE(dialogs.messages.empty());

    openDialog.answers = {path("saved.txt")};
    // Opening clears the session, so the iteration count returns to 0 while the maximum comes back
    // as 450 from the saved file.
    display.OpenFlClick();  // All Clear, then the saved conditions
    EXPECT_EQ(field("EditMaxIter").text(), "450");
    EXPECT_EQ(field("EditLbIter").text(), "0");
    openDialog.answers = {path("net.txt")};
    // Opening the saved network restores its 450 iterations, and Estimate then repeats the
    // estimates made before saving.
    item("OpenNetwork1").trigger();
    EXPECT_EQ(field("EditLbIter").text(), "450");
    display.BtRslEstmClick();
    EXPECT_EQ(display.elements().MemoResults.lines(), estimates);

    writeTextFile(path("bad.txt"), "TreloNetwork,1\nInputs,-40\n");
    openDialog.answers = {path("bad.txt")};
    item("OpenNetwork1").trigger();
    // A refused network file is reported with its path and line, and the input count keeps its
    // loaded value 1.
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{path("bad.txt") +
                                       ", line 2: Inputs -40 is out of range 0..2147483646"});
    EXPECT_EQ(field("EditNofIpNd").text(), "1");
}

}  // namespace

}  // namespace trelo
