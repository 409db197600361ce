// Menu shortcuts typed inside a field reach the menu before the field's own editing keys.
#include <QClipboard>
#include <QSet>
#include <QTableWidget>
#include <QTest>

#include "platform/CommaText.h"
#include "tests/zolva_gui/ZolvaGuiFixture.h"
#include "zolva/windows/HelpWindow.h"
#include "zolva/windows/HistoryWindow.h"
#include "zolva/windows/ProgressWindow.h"

namespace zolva {

class ZolvaShortcutsTest : public ZolvaGuiTest {
protected:
    void SetUp() override
    {
        ZolvaGuiTest::SetUp();
        display->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(display.get()));
        field("EditFunctEqn").setFocus();
    }
    void press(Qt::Key key) { QTest::keyClick(&field("EditFunctEqn"), key, Qt::ControlModifier); }
};

TEST_F(ZolvaShortcutsTest, CtrlCAndCtrlXAskBeforeClearingOrClosingInsteadOfCopyingOrCutting)
{
    field("EditFunctEqn").setText("x*y");
    field("EditFunctEqn").selectAll();

    press(Qt::Key_C);  // answered No
    press(Qt::Key_X);  // answered No
    EXPECT_EQ(dialogs.questions, (std::vector<std::string>{"Clear all fields?", "Exit Zolva?"}));
    EXPECT_EQ(text("EditFunctEqn"), "x*y");  // not cut
    EXPECT_TRUE(display->isVisible());

    dialogs.answer = [](const std::string&) { return true; };
    press(Qt::Key_C);
    EXPECT_EQ(text("EditFunctEqn"), "");
    press(Qt::Key_X);
    EXPECT_FALSE(display->isVisible());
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
    EXPECT_TRUE(display->Help().toPlainText().contains(QStringLiteral("1.5e(-3)")));
}

TEST_F(ZolvaShortcutsTest, CtrlOOpensTheDialogFromAField)
{
    const std::string chosen = folder.write("problem.txt", sampleProblem);
    files.answers = {chosen};
    press(Qt::Key_O);
    EXPECT_EQ(text("EditFunctEqn"), "-(x-1)^2-(y-2)^2+10");
}

TEST_F(ZolvaShortcutsTest, ProgressAndHistoryHaveKeysOfTheirOwn)
{
    EXPECT_EQ(item("ShwPrg").text(), QStringLiteral("Show Progress"));
    EXPECT_EQ(item("ShwHst").text(), QStringLiteral("Show History"));
    QSet<QKeySequence> keys;
    const QList<QAction*> actions = display->findChildren<QAction*>();
    for (const QAction* action : actions)
        if (!action->shortcut().isEmpty()) {
            EXPECT_FALSE(keys.contains(action->shortcut()))
                << action->shortcut().toString().toStdString();
            keys.insert(action->shortcut());
        }
    EXPECT_EQ(keys.size(), 8);

    press(Qt::Key_P);
    EXPECT_TRUE(display->Progress().isVisible());
    press(Qt::Key_Y);
    EXPECT_TRUE(display->History().isVisible());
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
    history.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&history));
    QTableWidget& table = history.table();
    table.setFocus();
    table.clearSelection();
    table.selectRow(2);
    table.setSelectionMode(QAbstractItemView::MultiSelection);
    table.selectRow(0);
    QApplication::clipboard()->setText(QStringLiteral("before"));

    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.questions.empty());  // not All Clear
    EXPECT_EQ(text("EditNofPop"), "20");
    std::string expected;
    for (const int row : {0, 2}) {  // in table order
        std::vector<std::string> cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells.push_back(table.item(row, column)->text().toStdString());
        expected += joinCommaText(cells) + "\n";
    }
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), expected);
    EXPECT_NE(expected.find(",11,"), std::string::npos);
    EXPECT_NE(expected.find(",13,"), std::string::npos);

    // In the main window the key is All Clear still.
    display->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(display.get()));
    field("EditFunctEqn").setFocus();
    press(Qt::Key_C);
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{"Clear all fields?"});
}

}  // namespace zolva
