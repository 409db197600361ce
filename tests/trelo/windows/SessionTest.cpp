/*
 * Drives the Trelo windows built by TreloWindows through their click handlers, menu actions, keys
 * and mouse, then checks fields, series and files. The TreloSession fixture makes a temporary
 * folder holding Treloinput.txt and valid.txt the current directory. It hands TreloWindows
 * scripted dialogs and file choosers, which take their answers in order and record every question,
 * caption and filter. Fixture tests follow a user's order: fixed seed, training, Estimate, Save,
 * then Graph. The two tests outside the fixture use the program's own dialogs, handled by a QTimer
 * that fires while those dialogs' event loops run.
 */
#include <gtest/gtest.h>

#include <map>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include "platform/CommaText.h"
#include "platform/TextLines.h"
#include "shared/Logic/MemoryElements.h"
#include "shared/QtElements/ScriptedFileChooser.h"
#include "shared/VyEdit/TVyEdit.h"
#include "tests/support/TempFolder.h"
#include "trelo/windows/TreloWindows.h"

namespace trelo {

namespace {

// A condition file with three samples of y = x and two rows to estimate.
std::string conditions(const std::string& tolerance, const std::string& maxIteration)
{
    // The tolerance and maximum go in as given text, so a caller can choose a run that stops at
    // the maximum (300 here) or, with tolerance 0 and a huge maximum, one that only an Escape
    // ends.
    return "Inputs,1\nHidden,2\nOutputs,1\nThreshold,0\nBias,true\nTolerance," + tolerance +
           "\nMaxIteration," + maxIteration +
           "\nSamples\n0,0\n0.5,0.5\n1,1\nEstimate\n0.25\n0.75\n";
}

// Runs in a fresh directory holding Treloinput.txt, so "Load samples" finds it.
class TreloSession : public testing::Test {
protected:
    // dir_ is declared before previous_, so the folder already exists when the body makes it
    // current; previous_ keeps the old directory to restore.
    TreloSession() : previous_(QDir::currentPath())
    {
        QDir::setCurrent(QString::fromStdString(dir_.path().string()));
        writeTextFile("Treloinput.txt", conditions("0.00001", "300"));
        // The rows are out of x order and the last is split by a space;
        // LoadTrainEstimateSaveAndPlot expects three points from it, the first (0.25, 0.3) and the
        // last (0.75, 0.7).
        writeTextFile("valid.txt", "0.75,0.7\n0.25,0.3\n0.5 0.5\n");
    }
    // The destructor body runs before any member is destroyed, so the directory is restored while
    // the temporary folder and the windows still exist.
    ~TreloSession() override { QDir::setCurrent(previous_); }

    template <typename T>
    T& widget(QObject& window, const char* name)
    {
        // A missing or renamed child throws, which Google Test reports as a failure naming the
        // widget, instead of the test dereferencing a null pointer.
        T* found = window.findChild<T*>(name);
        if (!found)
            throw std::runtime_error(std::string("no widget ") + name);
        return *found;
    }
    // Both look only under the main window; widgets of the graph window need
    // widget<T>(windows.Graph, ...).
    QLineEdit& field(const char* name) { return widget<QLineEdit>(windows.Display, name); }
    QAction& item(const char* name) { return widget<QAction>(windows.Display, name); }

    TempFolder dir_;
    QString previous_;
    // All Clear and loads go ahead; every other question is answered No.
    ScriptedDialogs dialogs = [] {
        ScriptedDialogs scripted;
        scripted.answer = [](const std::string& question) {
            // rfind from position 0 can only match at the start, so this is a prefix test: any
            // question beginning "Replace " gets yes, while "Exit Trelo?" gets no.
            return question == "Clear all fields?" || question.rfind("Replace ", 0) == 0;
        };
        return scripted;
    }();
    // Each dialog call takes the next entry of answers; std::nullopt acts as Cancel, and an
    // exhausted list also yields no file, as the second Draw in LoadTrainEstimateSaveAndPlot
    // shows.
    ScriptedFileChooser openDialog, saveDialog;
    // windows takes pointers to the three members above it; declared after them, it is built after
    // and destroyed before them, so the objects it points to exist for its whole life.
    TreloWindows windows{{&dialogs, &openDialog, &saveDialog}};
};

// The first filter of a dialog's list ("CSV file (*.csv)").
std::string firstFilter(const std::string& filter)
{
    // Without ";;" find gives npos and substr keeps the whole text; "CSV file (*.csv);;All files
    // (*)" gives "CSV file (*.csv)".
    return filter.substr(0, filter.find(";;"));
}

// Each dialog lists the files it saves or opens: a save dialog the files of the extension it
// adds and proposes, an open dialog the kind it reads (tables by their usual extensions).
TEST_F(TreloSession, EachDialogListsTheFilesItSavesOrOpens)
{
    TDisplay& display = windows.Display;
    display.SaveFlClick();
    display.ExportClick();
    display.SaveNetClick();
    display.SaveCndClick();
    // No save answers are queued, so each of the four clicks only records its target; exactly one
    // target per click is expected.
    ASSERT_EQ(saveDialog.saveTargets.size(), 4u);
    for (const SaveTarget& target : saveDialog.saveTargets) {
        // For an extension "csv" the first filter must end with "(*.csv)" and the proposed name
        // with ".csv", so the offered name and the listed files agree.
        EXPECT_TRUE(firstFilter(target.filter).ends_with("(*." + target.extension + ")"))
            << target.caption << ": " << target.filter;
        EXPECT_TRUE(target.proposedName.ends_with("." + target.extension)) << target.caption;
        EXPECT_TRUE(target.filter.ends_with(";;All files (*)")) << target.caption;
    }

    display.OpenFlClick();
    display.OpenNetClick();
    display.ImportDataClick();
    std::map<std::string, std::string> opened;
    // Keyed by caption, so the map matches only if three distinct captions were recorded; a
    // repeated caption would keep only its last filter.
    for (const OpenTarget& target : openDialog.openTargets)
        opened[target.caption] = firstFilter(target.filter);
    EXPECT_EQ(opened, (std::map<std::string, std::string>{
                          {"Open", "Condition file (*.txt)"},
                          {"Open Network", "Network file (*.txt)"},
                          {"Import Data", "Tables (*.csv *.tsv *.txt *.data)"}}));
}

TEST_F(TreloSession, OpensWithTheWindowsLayout)
{
    TDisplay& display = windows.Display;
    EXPECT_EQ(display.windowTitle(), "Trelo");
    // Geometries are exact pixel rectangles of the main window's layout, so moving or resizing a
    // field breaks these checks.
    EXPECT_EQ(field("EditNofIpNd").geometry(), QRect(144, 32, 49, 21));
    EXPECT_EQ(field("EditNofIpNd").text(), "0");
    EXPECT_EQ(widget<TVyEdit>(display, "EditNofIpNd").alignment(), TVyEdit::taRightJustify);
    EXPECT_FALSE(field("EditNofData").isEnabled());
    EXPECT_FALSE(field("EditCoefSgm").isVisibleTo(&display));
    EXPECT_EQ(widget<QPlainTextEdit>(display, "MemoResults").geometry(), QRect(424, 24, 209, 377));
    EXPECT_EQ(widget<QPlainTextEdit>(display, "MemoLoadData").lineWrapMode(),
              QPlainTextEdit::NoWrap);
    // An empty memo reads back as one empty line, not as no lines.
    EXPECT_EQ(display.elements().MemoLoadData.lines(), std::vector<std::string>{""});
    EXPECT_EQ(widget<QProgressBar>(display, "Gauge1").text(), "0%");
    EXPECT_EQ(widget<QPushButton>(display, "BtDatTrai").text(), "Train");
    EXPECT_FALSE(item("Fitting1").isEnabled());
    EXPECT_EQ(item("Exit1").shortcut(), QKeySequence("Ctrl+X"));
    EXPECT_EQ(item("Help1").shortcut(), QKeySequence("Ctrl+H"));
    EXPECT_FALSE(windows.Graph.isVisible());
    EXPECT_FALSE(windows.Draw.isVisible());
}

// A text wider than its field scrolls with the cursor; 8-digit error norms must fit whole.
TEST_F(TreloSession, ShowsAnEightDigitErrorNormWhole)
{
    QLineEdit& norm = field("EditErrorNorm");
    for (const char* text : {"9.9913792E-04", "0.0000000E+00", "1.2345679E+01"}) {
        norm.setText(text);
        // The two grabs match only if the whole text shows: an overflowing text would scroll when
        // the cursor moves to position 0, changing the picture.
        const QImage cursorAtEnd = norm.grab().toImage();
        norm.setCursorPosition(0);
        EXPECT_EQ(norm.grab().toImage(), cursorAtEnd) << text;
    }
    // These 13-character texts must fit the field's 89-pixel width.
    EXPECT_EQ(norm.geometry(), QRect(104, 384, 89, 21));
}

TEST_F(TreloSession, LoadTrainEstimateSaveAndPlot)
{
    TDisplay& display = windows.Display;
    // A fixed seed source makes the run's random draws, and so the iteration count and results,
    // the same every time.
    display.random().setSeedSource([] { return 7u; });
    // Load reads Treloinput.txt from the current directory, which the fixture made the temporary
    // folder.
    display.BtDatLoadClick();
    EXPECT_EQ(field("EditMaxIter").text(), "300");
    EXPECT_TRUE(widget<QCheckBox>(display, "CheckBox2").isChecked());

    // With tolerance 0.00001 the run reaches 300 iterations; its one question is not in the
    // fixture's yes list, so training stops there.
    display.BtDatTraiClick();  // stops at the maximum: the question is answered No
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(field("EditLbIter").text(), "300");
    EXPECT_FALSE(field("EditNofIpNd").isEnabled());
    EXPECT_FALSE(field("EditNofOpNd").isEnabled());
    EXPECT_EQ(widget<QProgressBar>(display, "Gauge1").value(), 100);

    EXPECT_FALSE(item("Fitting1").isEnabled());
    display.BtRslEstmClick();
    EXPECT_TRUE(item("Fitting1").isEnabled());
    // The two Estimate rows, 0.25 and 0.75, give two result lines of two comma fields each, the
    // input first.
    const auto results = display.elements().MemoResults.lines();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(splitCommaText(results[0]).size(), 2u);
    EXPECT_EQ(results[0].rfind("0.25, ", 0), 0u);

    const std::string saved = dir_.file("results.txt");
    // The first Save takes nullopt and writes nothing; the second takes the path.
    saveDialog.answers = {std::nullopt, saved};
    display.SaveFlClick();  // cancelled: nothing written
    EXPECT_FALSE(fileExists(saved));
    display.SaveFlClick();
    // The file holds exactly the memo's lines, nothing added.
    EXPECT_EQ(readTextFileLines(saved), results);

    display.BtGraphClick();
    TGraph& graph = windows.Graph;
    EXPECT_TRUE(graph.isVisible());
    EXPECT_EQ(graph.Series1().count(), 0);

    openDialog.answers = {dir_.file("valid.txt")};
    // Draw asks openDialog for the validation file; Series1 gets the three validation rows,
    // Series2 the two estimates, and the x axis reaches past both ends.
    widget<QPushButton>(graph, "BtRDraw").click();
    ASSERT_EQ(graph.Series1().count(), 3);
    EXPECT_EQ(graph.Series1().at(0), QPointF(0.25, 0.3));
    EXPECT_EQ(graph.Series1().at(2), QPointF(0.75, 0.7));
    ASSERT_EQ(graph.Series2().count(), 2);
    EXPECT_EQ(graph.Series2().at(1).x(), 0.75);
    EXPECT_LT(graph.axisX().min(), 0.25);
    EXPECT_GT(graph.axisX().max(), 0.75);

    // Y-Y graph: the x columns are off; a cancelled dialog draws the same validation data
    QRadioButton* yy = graph.findChildren<QRadioButton*>().at(1);
    QTest::mouseClick(yy, Qt::LeftButton);
    EXPECT_FALSE(widget<QLineEdit>(graph, "EditCC1").isEnabled());
    EXPECT_FALSE(widget<QLineEdit>(graph, "EditCV1").isEnabled());
    EXPECT_TRUE(widget<QLineEdit>(graph, "EditCV2").isEnabled());
    widget<QPushButton>(graph, "BtRDraw").click();
    ASSERT_EQ(graph.Series2().count(), 2);
    EXPECT_EQ(graph.Series2().at(0).y(), 0.7);  // (estimated y, validation y) of row 1
    ASSERT_EQ(graph.Series1().count(), 2);
    // In Y-Y mode Series1 is a two-point line whose ends span at least the validation y range 0.3
    // to 0.7.
    const qreal low = graph.Series1().at(0).y(), high = graph.Series1().at(1).y();
    EXPECT_LE(low, 0.3);
    EXPECT_GE(high, 0.7);
    // Both Draw clicks asked for a file, the second cancelled, so two captions are recorded.
    EXPECT_EQ(openDialog.captions.size(), 2u);

    // All Clear gets yes from the fixture; it disables Fitting1 again and unlocks the node count
    // fields, and no message appeared during the whole session.
    display.BtCndRsetClick();
    EXPECT_FALSE(item("Fitting1").isEnabled());
    EXPECT_TRUE(field("EditNofIpNd").isEnabled());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TreloSession, ContinueTrainingLocksTheHiddenLayerUntilAllClear)
{
    QCheckBox& continueTraining = widget<QCheckBox>(windows.Display, "CheckBox1");
    QTest::mouseClick(&continueTraining, Qt::LeftButton);
    EXPECT_TRUE(continueTraining.isChecked());
    EXPECT_FALSE(field("EditNofHdNd").isEnabled());
    windows.Display.BtCndRsetClick();
    EXPECT_FALSE(continueTraining.isChecked());
    EXPECT_TRUE(field("EditNofHdNd").isEnabled());
}

TEST_F(TreloSession, MenuKeysWinOverTheEditingKeys)
{
    TDisplay& display = windows.Display;
    // The window must be shown and active so key events reach the shortcuts through Qt's normal
    // dispatch; qWaitForWindowActive waits for the window system.
    display.show();
    display.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&display));
    auto& memo = widget<QPlainTextEdit>(display, "MemoLoadData");
    memo.setPlainText("1,2\n");
    memo.setFocus();
    // With all text selected and the memo focused, a Ctrl+X taken by the editor would cut the
    // text, so the unchanged text below shows the menu's Exit got the key.
    memo.selectAll();

    QTest::keyClick(&memo, Qt::Key_X, Qt::ControlModifier);  // Exit, answered No
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{"Exit Trelo?"});
    // The Exit question is recorded as destructive as well, and it is the only question asked
    // here.
    EXPECT_EQ(dialogs.destructive, dialogs.questions);
    EXPECT_EQ(memo.toPlainText(), "1,2\n");
    EXPECT_TRUE(display.isVisible());

    QTest::keyClick(&field("EditTolranc"), Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(windows.Help.isVisible());

    // Answering every question yes lets the second Ctrl+X exit, which hides both the main and Help
    // windows.
    dialogs.answer = [](const std::string&) { return true; };
    QTest::keyClick(&memo, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(display.isVisible());
    EXPECT_FALSE(windows.Help.isVisible());
}

TEST_F(TreloSession, TabInAMemoMovesTheFocusAlongTheTabOrder)
{
    TDisplay& display = windows.Display;
    display.show();
    display.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&display));
    auto& samples = widget<QPlainTextEdit>(display, "MemoLoadData");
    auto& results = widget<QPlainTextEdit>(display, "MemoResults");
    samples.setPlainText("1,2\n");
    samples.setFocus();
    // A Tab in a plain text edit would otherwise insert a tab; the unchanged text shows it moved
    // focus to CheckBox1, the next stop in the tab order.
    QTest::keyClick(&samples, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &widget<QCheckBox>(display, "CheckBox1"));
    EXPECT_EQ(samples.toPlainText(), "1,2\n");
    results.setFocus();
    QTest::keyClick(&results, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &widget<QPushButton>(display, "BtRslEstm"));
    results.setFocus();
    // Shift+Backtab moves focus backwards, from MemoResults to BtDatTrai.
    QTest::keyClick(&results, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &widget<QPushButton>(display, "BtDatTrai"));
    EXPECT_EQ(results.toPlainText(), "\n");
}

// Two inputs, as in the shipped example: the y columns start at the output, column 3.
TEST_F(TreloSession, FittingAfterAnEstimatePlotsTheOutputColumn)
{
    // The output is 2*first + second: row (1,0) gives 2 and (1,1) gives 3; two-valid.txt follows
    // the same rule, so (0.5, 0.5) gives 1.5.
    writeTextFile("two.txt", "Inputs,2\nHidden,2\nOutputs,1\nThreshold,0\nBias,true\n"
                             "Tolerance,0.1\nMaxIteration,20\nSamples\n0,0,0\n0,1,1\n1,0,2\n"
                             "1,1,3\nEstimate\n0,0.5\n0.5,0.5\n1,0.5\n");
    writeTextFile("two-valid.txt", "0,0.5,0.5\n0.5,0.5,1.5\n1,0.5,2.5\n");
    TDisplay& display = windows.Display;
    display.random().setSeedSource([] { return 7u; });
    openDialog.answers = {dir_.file("two.txt")};
    display.OpenFlClick();
    display.BtDatTraiClick();
    display.BtRslEstmClick();
    display.BtGraphClick();
    TGraph& graph = windows.Graph;
    // With two inputs the output is column 3, so both y columns default to 3 while the x column
    // stays at 1.
    for (const char* name : {"EditCC2", "EditCV2"})
        EXPECT_EQ(widget<QLineEdit>(graph, name).text(), "3") << name;
    EXPECT_EQ(widget<QLineEdit>(graph, "EditCC1").text(), "1");

    openDialog.answers = {dir_.file("two-valid.txt")};
    widget<QPushButton>(graph, "BtRDraw").click();
    ASSERT_EQ(graph.Series1().count(), 3);
    // Column 1 as x and column 3 as y turn the first row (0, 0.5, 0.5) into (0, 0.5) and the last
    // (1, 0.5, 2.5) into (1, 2.5).
    EXPECT_EQ(graph.Series1().at(0), QPointF(0, 0.5));
    EXPECT_EQ(graph.Series1().at(2), QPointF(1, 2.5));
    ASSERT_EQ(graph.Series2().count(), 3);
    EXPECT_NE(graph.Series2().at(0).y(), graph.Series2().at(2).y());  // a curve, not a line
    EXPECT_TRUE(dialogs.messages.empty());

    // Opened again without a new Estimate, the graph keeps the columns the user chose.
    widget<QLineEdit>(graph, "EditCV2").setText("2");
    display.BtGraphClick();
    EXPECT_EQ(widget<QLineEdit>(graph, "EditCV2").text(), "2");
    // A new Estimate resets the y column to the output column, 3, on the next Graph.
    display.BtRslEstmClick();
    display.BtGraphClick();
    EXPECT_EQ(widget<QLineEdit>(graph, "EditCV2").text(), "3");
}

// With the program's own dialogs: the file dialog and a message opened from the graph window are
// that window's.
TEST(TreloGraph, DialogsOpenOverTheGraphWindow)
{
    // Built with no dialog objects, so the real QFileDialog and QMessageBox open as modal windows
    // with their own event loops.
    TreloWindows windows;
    windows.Display.show();
    TGraph& graph = windows.Graph;
    graph.DrawRsGraph();
    // One result line "1 2" and an x column "y" that is not a number make Draw reach a conversion
    // error after the file dialog.
    windows.Display.elements().MemoResults.setLines({"1 2"});
    graph.findChild<QLineEdit*>("EditCC2")->setText("y");

    std::vector<QString> opened;
    std::vector<QWidget*> parents;
    QTimer answer;
    // The timer fires inside each modal loop every 50 ms, records the dialog's class and parent
    // and closes it, so BtRDrawClick returns with no user present.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened.push_back(modal->metaObject()->className());
            parents.push_back(modal->parentWidget());
            modal->close();
        }
    });
    answer.start(50);
    graph.BtRDrawClick();  // the file dialog, cancelled; then the column's conversion error
    answer.stop();
    EXPECT_EQ(opened, (std::vector<QString>{"QFileDialog", "QMessageBox"}));
    EXPECT_EQ(parents, (std::vector<QWidget*>{&graph, &graph}));
}

// With the program's own message boxes: Escape, delivered while the run polls it, ends training.
TEST(TreloRun, EscapeEndsTraining)
{
    TempFolder dir;
    const std::string file = dir.file("long.txt");
    writeTextFile(file, conditions("0", "2000000000"));  // never converges
    ScriptedFileChooser openDialog;
    openDialog.answers = {file};
    // nullptr for the dialogs makes the program's own message boxes ask any question; openDialog
    // serves as both the open and the save chooser.
    TreloWindows windows({nullptr, &openDialog, &openDialog});
    TDisplay& display = windows.Display;
    display.show();
    display.OpenFlClick();

    int escapes = 0;
    QTimer escape;
    QObject::connect(&escape, &QTimer::timeout, [&] {
        ++escapes;
        QTest::keyClick(&display, Qt::Key_Escape);
    });
    // The timer can fire only while events are processed, so its ticks during BtDatTraiClick come
    // from the run's own polling.
    escape.start(200);
    display.BtDatTraiClick();
    escape.stop();

    // One Escape must end the run: a second tick would mean training went on for another 200 ms.
    EXPECT_EQ(escapes, 1);
    // The iteration label shows how far the run got: more than none and short of the maximum.
    const long iterations = std::stol(display.elements().EditLbIter.text());
    EXPECT_GT(iterations, 0);
    EXPECT_LT(iterations, 2000000000L);
}

}  // namespace

}  // namespace trelo
