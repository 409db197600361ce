// What the windows show stays true to the latest run: results that a key cannot change, with
// every digit in their tool tip and on Ctrl+C, windows that their keys bring back, history rows
// that load back into the window, and a chart and a note that say what the run did.
#include <QButtonGroup>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QClipboard>
#include <QLineSeries>
#include <QProgressBar>
#include <QTableWidget>
#include <QTest>

#include "tests/zolva/windows/ZolvaGuiFixture.h"
#include "zolva/engine/TEngine.h"
#include "zolva/windows/EquationWindow.h"
#include "zolva/windows/HelpWindow.h"
#include "zolva/windows/HistoryWindow.h"
#include "zolva/windows/ProgressWindow.h"

namespace zolva {

namespace {

const char* const ResultFields[] = {"EditBestVal", "EditSolutn1", "EditSolutn2",
                                    "EditSolutn3", "EditSolutn4", "EditSolutn5"};

}  // namespace

TEST_F(ZolvaGuiTest, ResultFieldsKeepTheirTextAndGiveEveryDigit)
{
    writeSample();
    item("LoadFl").trigger();
    display->BtSolvClick();
    // The history shows the same result with every digit.
    QTableWidget& table = display->History().table();
    ASSERT_EQ(table.rowCount(), 1);
    const QString expected = QStringLiteral("Value=") + table.item(0, 6)->text() +
                             QStringLiteral("\nX=") + table.item(0, 7)->text() +
                             QStringLiteral("\nY=") + table.item(0, 8)->text();
    for (const char* name : ResultFields) {
        QLineEdit& result = field(name);
        EXPECT_TRUE(result.isReadOnly()) << name;
        EXPECT_EQ(result.toolTip(), expected) << name;
    }
    const QString shown = field("EditBestVal").text();
    display->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(display.get()));
    field("EditSolutn1").setFocus();
    QTest::keyClicks(&field("EditSolutn1"), "9");
    QTest::keyClick(&field("EditSolutn1"), Qt::Key_Backspace);
    EXPECT_EQ(field("EditBestVal").text(), shown);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&field("EditSolutn1"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.questions.empty());  // not All Clear
    EXPECT_EQ(QApplication::clipboard()->text(), expected);

    // Another problem shows no result, nor its digits.
    dialogs.answer = [](const std::string&) { return true; };
    item("LoadFl").trigger();
    for (const char* name : ResultFields) {
        EXPECT_EQ(text(name), "") << name;
        EXPECT_EQ(field(name).toolTip(), QString()) << name;
    }
    EXPECT_EQ(display->findChild<QProgressBar*>(QStringLiteral("Gauge1"))->value(), 0);
    EXPECT_TRUE(display->Progress().bestSeries().points().isEmpty());
}

TEST_F(ZolvaGuiTest, TheKeysOfTheFurtherWindowsBringThemBackWhenMinimised)
{
    struct Case {
        const char* item;
        QWidget* window;
    };
    const Case cases[] = {{"ShwRPN", &display->Equation()},
                          {"ShwPrg", &display->Progress()},
                          {"ShwHst", &display->History()},
                          {"HelpFl", &display->Help()}};
    for (const Case& k : cases) {
        item(k.item).trigger();
        ASSERT_TRUE(k.window->isVisible()) << k.item;
        k.window->showMinimized();
        ASSERT_TRUE(k.window->isMinimized()) << k.item;
        item(k.item).trigger();
        EXPECT_TRUE(k.window->isVisible()) << k.item;
        EXPECT_FALSE(k.window->isMinimized()) << k.item;
    }
    // Show RPN toggles: once in front, the key hides the window, and the next brings it back
    // shown normally, also after it was minimised and hidden.
    TEquation& equations = display->Equation();
    item("ShwRPN").trigger();
    EXPECT_FALSE(equations.isVisible());
    equations.showMinimized();
    equations.hide();
    item("ShwRPN").trigger();
    EXPECT_TRUE(equations.isVisible());
    EXPECT_FALSE(equations.isMinimized());
}

// A history row names its problem, and loaded back into the window (after the question before
// typed work is replaced) it repeats its run exactly, a continued run included.
TEST_F(ZolvaGuiTest, AHistoryRowLoadsBackAndRepeatsItsRun)
{
    writeSample();
    item("LoadFl").trigger();
    field("EditMaxItr").setText("40");
    display->findChild<QCheckBox*>(QStringLiteral("CBRefine"))->setChecked(true);
    display->BtSolvClick();
    field("EditMaxItr").setText("30");
    display->findChild<QCheckBox*>(QStringLiteral("CBContinue"))->setChecked(true);
    display->BtSolvClick();
    HistoryWindow& history = display->History();
    QTableWidget& table = history.table();
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.item(1, 13)->text(), QStringLiteral("-(x-1)^2-(y-2)^2+10; x+y < 2"));
    const QString value = table.item(1, 6)->text();

    // Another problem typed meanwhile: the load asks first, and No keeps it.
    field("EditFunctEqn").setText("x");
    table.setCurrentCell(1, 0);
    history.BtHstLoadClick();
    EXPECT_EQ(dialogs.destructive,
              std::vector<std::string>{"Replace the problem and the result with the run of " +
                                       table.item(1, 0)->text().toStdString() + "?"});
    EXPECT_EQ(text("EditFunctEqn"), "x");
    dialogs.answer = [](const std::string&) { return true; };
    history.BtHstLoadClick();
    EXPECT_EQ(text("EditFunctEqn"), "-(x-1)^2-(y-2)^2+10");
    EXPECT_EQ(text("EditMaxItr"), "70");  // the generations of one run from the seed
    EXPECT_EQ(text("EditSeed"), table.item(1, 5)->text().toStdString());
    EXPECT_FALSE(display->findChild<QCheckBox*>(QStringLiteral("CBContinue"))->isChecked());
    EXPECT_TRUE(display->findChild<QCheckBox*>(QStringLiteral("CBRefine"))->isChecked());
    EXPECT_EQ(text("EditBestVal"), "");

    random.setSeedSource([] { return 99u; });  // the clock would give another run
    display->BtSolvClick();
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.item(2, 6)->text(), value);
    EXPECT_EQ(table.item(2, 5)->text(), table.item(1, 5)->text());
}

TEST_F(ZolvaGuiTest, TheChartSaysWhenNoPointMetTheConstraintsAndLabelsZeroAsZero)
{
    folder.write("ZolvaInput.txt", "F,x\nP,10\nG,8\nI,20\nC,0.9\nM,0.1\nX,1,-1\nC1,yes\n"
                                   "K1,x,-5\nC2,no\n");
    item("LoadFl").trigger();
    display->findChild<QButtonGroup*>()->button(0)->setChecked(true);  // penalty: a run without a
        // feasible point
    item("ShwPrg").trigger();
    display->BtSolvClick();
    EXPECT_EQ(display->Progress().title(),
              QStringLiteral("No individual met the constraints: there is no best value to draw."));

    // x on [-1, 1]: the values cross zero, which is labelled "0".
    dialogs.answer = [](const std::string&) { return true; };
    folder.write("ZolvaInput.txt", "F,x\nP,10\nG,8\nI,20\nC,0.9\nM,0.1\nX,0.1,-0.3\nC1,no\n"
                                   "C2,no\n");
    item("LoadFl").trigger();
    EXPECT_EQ(display->Progress().title(), QString());
    display->BtSolvClick();
    EXPECT_EQ(display->Progress().title(), QString());
    auto& axis = static_cast<QCategoryAxis&>(display->Progress().axisY());
    EXPECT_TRUE(axis.categoriesLabels().contains(QStringLiteral("0")))
        << axis.categoriesLabels().join(QStringLiteral(" ")).toStdString();
    for (const QString& label : axis.categoriesLabels())
        EXPECT_FALSE(label.contains(QStringLiteral("e-"))) << label.toStdString();
}

// A run whose best value still rose in its last tenth says so under the options and names what
// may help; the next run that settles, or All Clear, takes the note away.
TEST_F(ZolvaGuiTest, ARunStillImprovingAtItsEndLeavesANote)
{
    writeSample();
    item("LoadFl").trigger();
    field("EditMaxItr").setText("3");
    display->BtSolvClick();
    EXPECT_EQ(text("LabelNote"), StillImprovingNote(false));
    EXPECT_TRUE(text("LabelNote").find("Continue run") != std::string::npos);
    dialogs.answer = [](const std::string&) { return true; };
    item("AClear").trigger();
    EXPECT_EQ(text("LabelNote"), "");
}

}  // namespace zolva
