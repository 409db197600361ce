// What keeps work in Trelo's main window from being lost, and where its further windows open.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/TextLines.h"
#include "shared/Logic/MemoryElements.h"
#include "shared/QtElements/ScriptedFileChooser.h"
#include "trelo/windows/TreloWindows.h"

namespace trelo {

namespace {

const char* const SmallProblem = "Inputs,1\nHidden,2\nOutputs,1\nThreshold,0\nBias,true\n"
                                 "Tolerance,0.00001\nMaxIteration,50\nSamples\n0,0\n0.5,0.5\n1,1\n"
                                 "Estimate\n0.25\n";

// The windows in a fresh folder that holds Treloinput.txt.
class TreloSafety : public testing::Test {
protected:
    // previous_ is read before the working folder changes, so the destructor can return to it;
    // dir_ is declared first and so already exists when the body switches into it.
    TreloSafety() : previous_(QDir::currentPath())
    {
        QDir::setCurrent(dir_.path());
        // The relative name lands in the temporary folder, which BtDatLoadClick then reads; the
        // "0.00001" tolerance in SmallProblem is what later checks expect to find in EditTolranc
        // after a load.
        writeTextFile("Treloinput.txt", SmallProblem);
        // The window is shown so that close() and isVisible() have a visible window to act on.
        windows.Display.show();
    }
    // The destructor body runs before dir_ is destroyed, so the folder is no longer current when
    // it is removed.
    ~TreloSafety() override { QDir::setCurrent(previous_); }

    QTemporaryDir dir_;
    QString previous_;
    ScriptedDialogs dialogs;
    ScriptedFileChooser files;
    // windows is declared after dialogs and files, so both exist before TreloWindows receives
    // their addresses; files is passed twice.
    TreloWindows windows{{&dialogs, &files, &files}};
};

TEST_F(TreloSafety, ClosingAsksWhenTypedWorkOrATrainingWouldBeLost)
{
    TDisplay& display = windows.Display;
    // Loads and All Clear go ahead; the question at the maximum iteration and Exit get No.
    dialogs.answer = [](const std::string& question) {
        // rfind with position 0 is a prefix test, so only questions starting with "Replace " or
        // exactly "Clear all fields?" get Yes; Exit and the maximum-iteration question get No.
        return question.rfind("Replace ", 0) == 0 || question == "Clear all fields?";
    };
    auto* samples = display.findChild<QPlainTextEdit*>("MemoLoadData");
    struct Step {
        const char* what;
        std::function<void()> act;
        bool asks;
    };
    // The steps share one window, so each starts from the state the previous one left; for
    // example, answering Yes to the Replace question on load leaves nothing typed to lose.
    const Step steps[] = {
        {"a fresh window", [] {}, false},
        {"a typed sample", [&] { samples->setPlainText("1,2\n"); }, true},
        {"the samples loaded over it", [&] { display.BtDatLoadClick(); }, false},
        {"a cancelled Open file", [&] { display.OpenFlClick(); }, false},
        {"a typed tolerance", [&] { display.findChild<QLineEdit*>("EditTolranc")->setText("0.1"); },
         true},
        {"All Clear", [&] { display.BtCndRsetClick(); }, false},
        {"a training",
         [&] {
             display.BtDatLoadClick();
             display.BtDatTraiClick();  // stops at the maximum: answered No
         },
         true},
    };
    for (const Step& step : steps) {
        step.act();
        // Both records are emptied so that each step is judged only on what its own close asked.
        dialogs.questions.clear();
        dialogs.destructive.clear();
        // A close that went ahead hides the window, so it is shown again before the next close.
        display.show();
        // close() returns false when the Exit question gets No and the window stays.
        EXPECT_EQ(display.close(), !step.asks) << step.what;  // the question is answered No
        const std::vector<std::string> asked =
            step.asks ? std::vector<std::string>{"Exit Trelo?"} : std::vector<std::string>{};
        EXPECT_EQ(dialogs.destructive, asked) << step.what;
        EXPECT_EQ(dialogs.questions, asked) << step.what;
    }

    // Exit asks always, with No as the default; Yes closes without a second question.
    dialogs.questions.clear();
    dialogs.destructive.clear();
    dialogs.answer = [](const std::string&) { return true; };
    // The window still holds the finished training from the last step, and Yes to the single
    // question must hide it.
    display.Terminate();
    EXPECT_EQ(dialogs.destructive, std::vector<std::string>{"Exit Trelo?"});
    EXPECT_EQ(dialogs.questions, dialogs.destructive);
    EXPECT_FALSE(display.isVisible());
}

// All Clear asks always, No as the default; No keeps everything.
TEST_F(TreloSafety, AllClearAsksFirst)
{
    TDisplay& display = windows.Display;
    display.BtDatLoadClick();
    auto* tolerance = display.findChild<QLineEdit*>("EditTolranc");
    auto* samples = display.findChild<QPlainTextEdit*>("MemoLoadData");
    const QString loaded = samples->toPlainText();
    // No answer has been set here, and the checks below show the fields unchanged.
    display.BtCndRsetClick();
    EXPECT_EQ(dialogs.destructive, std::vector<std::string>{"Clear all fields?"});
    EXPECT_EQ(dialogs.questions, dialogs.destructive);
    EXPECT_EQ(tolerance->text(), "0.00001");
    EXPECT_EQ(samples->toPlainText(), loaded);

    dialogs.answer = [](const std::string&) { return true; };
    display.BtCndRsetClick();
    // After Yes, the tolerance drops to "0" and the samples field is emptied.
    EXPECT_EQ(tolerance->text(), "0");
    EXPECT_EQ(samples->toPlainText(), "");
}

// Graph > Training (Ctrl+T) opens during a training run, which goes on; every other key and
// click is still refused.
TEST_F(TreloSafety, TheTrainingKeyOpensTheCurveDuringARun)
{
    TDisplay& display = windows.Display;
    display.activateWindow();
    // Shortcuts reach the window only once it is active, so the key clicks below depend on this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&display));
    display.BtDatLoadClick();
    auto* tolerance = display.findChild<QLineEdit*>("EditTolranc");
    tolerance->setFocus();
    int polls = 0;
    bool opened = false;
    // The escape hook is polled during training, and returning false keeps the run going; the keys
    // are sent only on the first poll.
    dialogs.escape = [&] {
        if (++polls == 1) {
            QTest::keyClick(tolerance, Qt::Key_X, Qt::ControlModifier);  // Exit
            QTest::keyClick(tolerance, Qt::Key_H, Qt::ControlModifier);  // Help
            // A plain key accepted here would change the tolerance text, which is checked
            // unchanged below.
            QTest::keyClick(tolerance, Qt::Key_5);
            QTest::keyClick(tolerance, Qt::Key_T, Qt::ControlModifier);
            opened = windows.Curve.isVisible();
        }
        return false;
    };
    display.BtDatTraiClick();
    EXPECT_TRUE(opened);
    // A second poll shows training went on after Ctrl+T opened the curve.
    EXPECT_GT(polls, 1);  // the run went on
    EXPECT_EQ(dialogs.destructive, std::vector<std::string>{});
    EXPECT_FALSE(windows.Help.isVisible());
    EXPECT_EQ(tolerance->text(), "0.00001");
    EXPECT_TRUE(display.isVisible());
}

TEST_F(TreloSafety, FurtherWindowsOpenBesideTheMainWindowWhichKeepsItsSize)
{
    TDisplay& display = windows.Display;
    const QSize size = display.size();
    // Without a maximize button, showMaximized must leave the window unmaximized and its size
    // unchanged.
    EXPECT_FALSE(display.windowFlags() & Qt::WindowMaximizeButtonHint);
    display.showMaximized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(display.isMaximized());
    EXPECT_EQ(display.size(), size);

    // Node counts are entered before BtCnnctDrawClick, which must make Draw visible.
    display.elements().EditNofIpNd.setText("2");
    display.elements().EditNofHdNd.setText("3");
    display.elements().EditNofOpNd.setText("1");
    display.BtCnnctDrawClick();
    display.Help1Click();
    display.BtGraphClick();
    const QMenuBar* bar = display.menuBar();
    // The menu bar's rectangle is mapped to screen coordinates so it can be compared with the
    // other windows' frames.
    const QRect menuBar(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    const QRect screen = display.screen()->availableGeometry();
    // Each pointer is cast to QWidget* so the braced list has a single element type.
    for (QWidget* window :
         {static_cast<QWidget*>(&windows.Draw), static_cast<QWidget*>(&windows.Help),
          static_cast<QWidget*>(&windows.Graph)}) {
        const std::string name = window->objectName().toStdString();
        ASSERT_TRUE(window->isVisible()) << name;
        EXPECT_FALSE(window->frameGeometry().intersects(menuBar)) << name;
        EXPECT_GE(window->frameGeometry().left(), screen.left()) << name;
        EXPECT_LE(window->frameGeometry().right(), screen.right()) << name;
    }
}

// Training shows "Press Esc to stop" on the gauge and a busy cursor; both go when it ends.
TEST_F(TreloSafety, TrainingShowsTheEscHintAndABusyCursor)
{
    TDisplay& display = windows.Display;
    auto* gauge = display.findChild<QProgressBar*>("Gauge1");
    QString hint;
    bool busy = false;
    // The answer callback runs inside the training run, so it samples the gauge text and the
    // cursor while training is still going.
    dialogs.answer = [&](const std::string&) {  // the question at the maximum, asked in the run
        hint = gauge->text();
        busy = QGuiApplication::overrideCursor() != nullptr;
        return false;
    };
    display.BtDatLoadClick();
    display.BtDatTraiClick();
    EXPECT_TRUE(hint.endsWith(QStringLiteral("%   Press Esc to stop"))) << hint.toStdString();
    EXPECT_TRUE(busy);
    // Once the run ends, the gauge shows only "100%" and the override cursor is gone.
    EXPECT_EQ(gauge->text(), QStringLiteral("100%"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace

}  // namespace trelo
