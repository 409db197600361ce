// A Solve run with the window's own dialogs: only Escape gets through, and it ends the run.
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/zolva_gui/ZolvaGuiFixture.h"

namespace zolva {

namespace {
// A problem whose run would take minutes unless stopped.
const char* const endlessProblem =
    "Function,\"-(x-1)^2-(y-2)^2+10\"\n"
    "Population,20\nGenes,16\nGenerations,100000000\nCrossover,0.9\nMutation,0.1\n"
    "X,5,-5\nY,5,-5\nConstraint1,no\nConstraint2,no\n";

void postEscape(QWidget& window)
{
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, {}));
}
}  // namespace

TEST(ZolvaLongRunTest, EscapeEndsARunThatRefusesOtherInputAndASecondRun)
{
    ensureQApplication();
    TempFolder folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.path().string()));
    folder.write("ZolvaInput.txt", endlessProblem);

    Random random;
    random.setSeedSource([] { return 3u; });
    TDisplay display(random);  // real message boxes: this problem shows none
    display.show();
    display.LoadFlClick();
    auto* function = display.centralWidget()->findChild<QLineEdit*>("EditFunctEqn");
    ASSERT_EQ(function->text(), QStringLiteral("-(x-1)^2-(y-2)^2+10"));

    bool secondRunReturned = false;
    bool stoppedBySafety = false;
    QTimer::singleShot(50, [&] {
        QTest::keyClick(function, Qt::Key_A);
        QTest::keyClick(function, Qt::Key_C, Qt::ControlModifier);
        display.BtSolvClick();  // a queued Solve inside the run returns at once
        secondRunReturned = true;
        postEscape(display);
    });
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [&] {
        stoppedBySafety = true;
        postEscape(display);
    });
    safety.start(30000);

    display.findChild<QPushButton*>("BtSolGuess")->click();

    EXPECT_TRUE(secondRunReturned);
    EXPECT_FALSE(stoppedBySafety);
    EXPECT_EQ(function->text(), QStringLiteral("-(x-1)^2-(y-2)^2+10"));  // typing was refused
    EXPECT_LT(display.findChild<QProgressBar*>("Gauge1")->value(), 100);
    QDir::setCurrent(previous);
}

}  // namespace zolva
