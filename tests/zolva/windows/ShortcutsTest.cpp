// Menu shortcuts typed inside a field of the main window reach the menu before the field's own
// editing keys; other windows keep their keys.
#include <QClipboard>
#include <QMenu>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QTextDocumentFragment>

#include "platform/CommaText.h"
#include "tests/zolva/windows/ZolvaGuiFixture.h"
#include "zolva/windows/HelpWindow.h"
#include "zolva/windows/HistoryWindow.h"
#include "zolva/windows/LandscapeWindow.h"
#include "zolva/windows/ProgressWindow.h"

namespace zolva {

// Each test starts with the main window active and focus in its function field. Every Ctrl key
// therefore reaches a line edit, which would normally take Ctrl+C and Ctrl+X as copy and cut.
class ZolvaShortcutsTest : public ZolvaGuiTest {
protected:
    void SetUp() override
    {
        ZolvaGuiTest::SetUp();
        display->activateWindow();
        // If the main window never becomes active, the ASSERT in SetUp stops the test before any
        // key is sent.
        ASSERT_TRUE(QTest::qWaitForWindowActive(display.get()));
        field("EditFunctEqn").setFocus();
    }
    // Makes `window` the active window. (qWaitForWindowActive would not wait: a window counts as
    // active while a window it belongs to is.)
    static void activate(QWidget& window)
    {
        window.activateWindow();
        // Polls every 20 ms for up to 2 s. The ASSERT after the loop fails if the window is still
        // not active by then.
        for (int waited = 0; QApplication::activeWindow() != &window && waited < 2000; waited += 20)
            QTest::qWait(20);
        ASSERT_EQ(QApplication::activeWindow(), &window);
    }
    void press(Qt::Key key) { QTest::keyClick(&field("EditFunctEqn"), key, Qt::ControlModifier); }
};

TEST_F(ZolvaShortcutsTest, CtrlCAndCtrlXAskBeforeClearingOrClosingInsteadOfCopyingOrCutting)
{
    field("EditFunctEqn").setText("x*y");
    field("EditFunctEqn").selectAll();

    // No answer is scripted, so both questions get No. Ctrl+C is taken as All Clear and Ctrl+X as
    // Exit.
    press(Qt::Key_C);  // answered No
    press(Qt::Key_X);  // answered No
    EXPECT_EQ(dialogs.questions, (std::vector<std::string>{"Clear all fields?", "Exit Zolva?"}));
    EXPECT_EQ(dialogs.destructive, dialogs.questions);  // both with No as the default
    EXPECT_EQ(text("EditFunctEqn"), "x*y");  // not cut
    EXPECT_TRUE(display->isVisible());

    dialogs.answer = [](const std::string&) { return true; };
    press(Qt::Key_C);
    EXPECT_EQ(text("EditFunctEqn"), "");
    press(Qt::Key_X);
    EXPECT_FALSE(display->isVisible());
}

// Show Progress (Ctrl+P) opens during a run, which goes on; every other key stays refused.
TEST_F(ZolvaShortcutsTest, CtrlPOpensTheProgressChartDuringARun)
{
    writeSample();
    display->LoadFlClick();
    int polls = 0;
    bool opened = false;
    // On the first poll during the run, the test sends Ctrl+C, Ctrl+X, Ctrl+Y, a plain A and
    // Ctrl+P. Only the Progress window may open. Returning false keeps the run going.
    dialogs.escape = [&] {
        if (++polls == 1) {
            press(Qt::Key_C);
            press(Qt::Key_X);
            press(Qt::Key_Y);
            QTest::keyClick(&field("EditFunctEqn"), Qt::Key_A);
            press(Qt::Key_P);
            opened = display->Progress().isVisible();
        }
        return false;
    };
    display->BtSolvClick();
    EXPECT_TRUE(opened);
    // More than one poll shows that the run went on after the keys were sent.
    EXPECT_GT(polls, 1);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_FALSE(display->History().isVisible());
    // The plain A never reached the field, which still holds the loaded formula.
    EXPECT_EQ(text("EditFunctEqn"), "-(x-1)^2-(y-2)^2+10");
    EXPECT_FALSE(text("EditBestVal").empty());
}

// In the formula and help windows the keys copy and cut; the main window's menu does not hear them.
TEST_F(ZolvaShortcutsTest, CtrlCCopiesAndCtrlXCutsInTheOtherWindows)
{
    writeSample();
    press(Qt::Key_L);
    display->BtSolvClick();
    press(Qt::Key_R);
    press(Qt::Key_H);
    // Snapshot taken after load, solve, and opening the formula and help windows, so only the copy
    // and cut below may change anything.
    const auto before = allTexts();

    QLineEdit& rpn = formula("EditFunctRPN");
    // activate waits on the formula window itself, since it counts as active while the main window
    // is.
    activate(display->Equation());
    rpn.setFocus();
    rpn.selectAll();
    QTest::keyClick(&rpn, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), rpn.text());
    QLineEdit& function = formula("EditFunctEqn");
    function.setFocus();
    function.selectAll();
    QTest::keyClick(&function, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(function.text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("-(x-1)^2-(y-2)^2+10"));

    HelpWindow& help = display->Help();
    activate(help);
    help.setFocus();
    help.selectAll();
    QTest::keyClick(&help, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C in the help window must put its own selection on the clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), help.textCursor().selection().toPlainText());
    QTest::keyClick(&help, Qt::Key_X, Qt::ControlModifier);

    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(display->isVisible());
    auto after = allTexts();
    // The cut field is put back to its old text, so the comparison checks that nothing else
    // changed.
    after[QStringLiteral("Equation.EditFunctEqn")] =
        before.at(QStringLiteral("Equation.EditFunctEqn"));
    EXPECT_EQ(after, before);  // only the cut formula changed
}

TEST_F(ZolvaShortcutsTest, AltFOpensTheFileMenuAndAltLetterTypesNothing)
{
    QLineEdit& function = field("EditFunctEqn");
    // Alt with a letter that opens no menu must type nothing into the field.
    QTest::keyClick(&function, Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(function.text(), QString());
    QMenu* file = display->findChild<QMenu*>(QStringLiteral("File"));
    QTest::keyClick(&function, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(file->isVisible());
    file->close();
    EXPECT_EQ(function.text(), QString());
}

TEST_F(ZolvaShortcutsTest, LoadShowRpnAndHelpKeysWorkFromAField)
{
    writeSample();
    press(Qt::Key_L);
    EXPECT_EQ(text("EditNofPop"), "20");
    press(Qt::Key_R);
    EXPECT_TRUE(display->Equation().isVisible());
    press(Qt::Key_R);
    EXPECT_FALSE(display->Equation().isVisible());
    press(Qt::Key_H);
    EXPECT_TRUE(display->Help().isVisible());
    // The help content is confirmed to have loaded by finding one fragment of its text.
    EXPECT_TRUE(display->Help().toPlainText().contains(QStringLiteral("1.5e(-3)")));
}

TEST_F(ZolvaShortcutsTest, CtrlOOpensTheDialogFromAField)
{
    const std::string chosen = folder.write("problem.txt", sampleProblem);
    files.answers = {chosen};
    press(Qt::Key_O);
    EXPECT_EQ(text("EditFunctEqn"), "-(x-1)^2-(y-2)^2+10");
}

// Ctrl+S saves what the window holds; Ctrl+O opens it again into the same fields.
TEST_F(ZolvaShortcutsTest, CtrlSSavesTheProblemThatCtrlOOpens)
{
    files.answers = {folder.write("problem.txt", sampleProblem)};
    press(Qt::Key_O);
    field("EditFunctEqn").setText("x + y");
    field("EditMaxVal2").setText("3");
    const std::string saved = folder.file("saved.txt");
    files.answers = {saved};
    press(Qt::Key_S);
    field("EditFunctEqn").setText("z");
    field("EditMaxVal2").setText("");
    files.answers = {saved};
    // The typed edits count as work that would be lost, so the open asks first; Yes lets it
    // replace them.
    dialogs.answer = [](const std::string&) { return true; };  // replace the typed work
    press(Qt::Key_O);
    EXPECT_EQ(text("EditFunctEqn"), "x + y");
    EXPECT_EQ(text("EditMaxVal2"), "3");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ZolvaShortcutsTest, ProgressAndHistoryHaveKeysOfTheirOwn)
{
    EXPECT_EQ(item("ShwPrg").text(), QStringLiteral("Show &Progress"));
    EXPECT_EQ(item("ShwHst").text(), QStringLiteral("Show &History"));
    // Every shortcut on any action must be distinct, and there must be ten of them in all.
    QSet<QKeySequence> keys;
    const QList<QAction*> actions = display->findChildren<QAction*>();
    for (const QAction* action : actions)
        if (!action->shortcut().isEmpty()) {
            EXPECT_FALSE(keys.contains(action->shortcut()))
                << action->shortcut().toString().toStdString();
            keys.insert(action->shortcut());
        }
    EXPECT_EQ(keys.size(), 10);  // Save Problem has Ctrl+S, Landscape Ctrl+G

    press(Qt::Key_P);
    EXPECT_TRUE(display->Progress().isVisible());
    press(Qt::Key_Y);
    EXPECT_TRUE(display->History().isVisible());
    press(Qt::Key_G);
    EXPECT_TRUE(display->Landscape().isVisible());
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(ZolvaShortcutsTest, CtrlCInTheHistoryCopiesTheSelectedRowsAsCsv)
{
    writeSample();
    press(Qt::Key_L);
    for (const std::uint32_t seed : {11u, 12u, 13u}) {
        random.setSeedSource([seed] { return seed; });
        display->BtSolvClick();
    }
    press(Qt::Key_Y);
    HistoryWindow& history = display->History();
    activate(history);
    QTableWidget& table = history.table();
    table.setFocus();
    // Row 2 is selected first. Multi-selection mode then lets row 0 be added to the selection
    // instead of replacing it.
    table.clearSelection();
    table.selectRow(2);
    table.setSelectionMode(QAbstractItemView::MultiSelection);
    table.selectRow(0);
    // The clipboard is preset so that a copy that never happened cannot pass the check.
    QApplication::clipboard()->setText(QStringLiteral("before"));

    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.questions.empty());  // not All Clear
    EXPECT_EQ(text("EditNofPop"), "20");
    std::string expected;
    // The expected text lists rows 0 and 2 in table order, though row 2 was selected first.
    for (const int row : {0, 2}) {  // in table order
        std::vector<std::string> cells;
        cells.reserve(static_cast<std::size_t>(table.columnCount()));
        for (int column = 0; column < table.columnCount(); ++column)
            cells.push_back(table.item(row, column)->text().toStdString());
        expected += joinCommaText(cells) + "\n";
    }
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), expected);
    // Rows 0 and 2 come from the runs seeded 11 and 13, and each seed appears as a comma-bounded
    // cell.
    EXPECT_NE(expected.find(",11,"), std::string::npos);
    EXPECT_NE(expected.find(",13,"), std::string::npos);

    // In the main window the key is All Clear still.
    activate(*display);
    field("EditFunctEqn").setFocus();
    press(Qt::Key_C);
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{"Clear all fields?"});
}

}  // namespace zolva
