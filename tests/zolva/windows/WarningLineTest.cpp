// The warning lines under the formulas of the main window and the formula window.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "tests/zolva/windows/ZolvaGuiFixture.h"

namespace zolva {

namespace {

const QString SkippedSqrt = QStringLiteral("\"sqrt\" is not a name Zolva knows: it is skipped");
const QString ReadAs = QStringLiteral("; the formula is read as ");

QLabel& warningLine(QWidget& window)
{
    auto* label = window.findChild<QLabel*>(QStringLiteral("LabelWarnings"));
    EXPECT_NE(label, nullptr);
    return *label;
}

// The controls of a window, the bevels behind them left out.
QList<QWidget*> controlsOf(QWidget& window)
{
    QList<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->metaObject() != &QFrame::staticMetaObject && !child->isHidden())
            controls << child;
    return controls;
}

}  // namespace

TEST_F(ZolvaGuiTest, WarningLinesFollowTheFormulasAndTheConstraintsInUse)
{
    QLabel& mainLine = warningLine(*display->centralWidget());
    QLabel& formulaLine = warningLine(display->Equation());
    EXPECT_EQ(mainLine.text(), QString());

    field("EditFunctEqn").setText(QStringLiteral("sqrt(x)"));
    EXPECT_EQ(mainLine.text(), QStringLiteral("Function: ") + SkippedSqrt + ReadAs + "x");
    EXPECT_EQ(mainLine.toolTip(), mainLine.text());

    field("EditCnst1Eqn").setText(QStringLiteral("x<=1"));
    EXPECT_EQ(mainLine.text(),
              QStringLiteral("Function: ") + SkippedSqrt + ReadAs + "x");  // not in use
    display->findChild<QCheckBox*>("CBCnstrnt1")->setChecked(true);
    EXPECT_EQ(mainLine.toolTip().count(QLatin1Char('\n')), 1);
    field("EditMaxVal1").setText(QStringLiteral("1e-3"));
    const QStringList all = mainLine.toolTip().split(QLatin1Char('\n'));
    ASSERT_EQ(all.size(), 3);
    EXPECT_TRUE(all[1].startsWith(QStringLiteral("Constraint 1: \"<=\" compares nothing")));
    EXPECT_TRUE(all[2].startsWith(QStringLiteral("Max X: \"1e-3\"")));
    // More than fits: the line shows the start and ends in an ellipsis, within its width.
    EXPECT_TRUE(mainLine.text().startsWith(QStringLiteral("Function: ") + SkippedSqrt + "; "));
    EXPECT_TRUE(mainLine.text().endsWith(QChar(0x2026)));
    EXPECT_LE(mainLine.fontMetrics().horizontalAdvance(mainLine.text()), mainLine.width());

    field("EditFunctEqn").setText(QStringLiteral("x"));
    field("EditCnst1Eqn").setText(QStringLiteral("x"));
    field("EditMaxVal1").setText(QStringLiteral("1"));
    EXPECT_EQ(mainLine.text(), QString());
    EXPECT_EQ(mainLine.toolTip(), QString());

    // The formula window warns about the formulas of the run it shows.
    writeSample();
    dialogs.answer = [](const std::string& question) { return question.rfind("Replace ", 0) == 0; };
    item("LoadFl").trigger();
    field("EditFunctEqn").setText(QStringLiteral("sqrt(x)+y"));
    EXPECT_EQ(formulaLine.text(), QString());
    display->findChild<QPushButton*>("BtSolGuess")->click();
    EXPECT_EQ(formulaLine.text(), QStringLiteral("Function: ") + SkippedSqrt + ReadAs + "x+y");
    dialogs.answer = [](const std::string&) { return true; };
    item("AClear").trigger();
    EXPECT_EQ(mainLine.text(), QString());
}

TEST_F(ZolvaGuiTest, WarningLinesStandUnderTheFormulasWithoutCoveringAnything)
{
    for (QWidget* window :
         {display->centralWidget(), static_cast<QWidget*>(&display->Equation())}) {
        const QLabel& line = warningLine(*window);
        int formulasBottom = 0;
        for (QWidget* control : controlsOf(*window)) {
            if (control == &line)
                continue;
            EXPECT_FALSE(control->geometry().intersects(line.geometry()))
                << control->objectName().toStdString();
            if (control->objectName().endsWith(QStringLiteral("Eqn")) ||
                control->objectName().endsWith(QStringLiteral("RPN")))
                formulasBottom = std::max(formulasBottom, control->geometry().bottom());
            EXPECT_TRUE(window->rect().contains(control->geometry()))
                << control->objectName().toStdString();
        }
        EXPECT_GT(line.y(), formulasBottom);
    }
}

}  // namespace zolva
