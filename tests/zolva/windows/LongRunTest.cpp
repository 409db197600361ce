// A Solve run with the window's own dialogs: only Escape gets through, and it ends the run.
#include <optional>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/zolva/windows/ZolvaGuiFixture.h"
#include "zolva/engine/ProgressLog.h"
#include "zolva/windows/ProgressWindow.h"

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
    auto* gauge = display.findChild<QProgressBar*>("Gauge1");
    QString hint;
    std::optional<Qt::CursorShape> cursor;
    QTimer::singleShot(50, [&] {
        hint = gauge->text();
        if (const QCursor* shown = QGuiApplication::overrideCursor())
            cursor = shown->shape();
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
    // During the run: a busy cursor and the hint beside the percentage; both gone after it.
    EXPECT_TRUE(hint.endsWith(QStringLiteral("%   Press Esc to stop"))) << hint.toStdString();
    EXPECT_EQ(cursor, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(gauge->text().contains(QStringLiteral("Esc")));
    EXPECT_EQ(function->text(), QStringLiteral("-(x-1)^2-(y-2)^2+10"));  // typing was refused
    EXPECT_LT(display.findChild<QProgressBar*>("Gauge1")->value(), 100);
    QDir::setCurrent(previous);
}

// The progress chart draws while the run goes, no more often than its interval, and the Escape
// of a run ends it with the chart at the generation reached.
TEST(ZolvaLongRunTest, ProgressChartDrawsWhileTheRunGoes)
{
    ensureQApplication();
    TempFolder folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.path().string()));
    folder.write("ZolvaInput.txt", endlessProblem);

    Random random;
    random.setSeedSource([] { return 5u; });
    TDisplay display(random);
    display.show();
    display.LoadFlClick();
    display.ShwPrgClick();
    QLineSeries& best = display.Progress().bestSeries();
    int draws = 0;
    QObject::connect(&best, &QXYSeries::pointsReplaced, [&] { ++draws; });

    // The last generation on the chart, every 150 ms.
    std::vector<qreal> seenDuringRun;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        seenDuringRun.push_back(best.count() > 0 ? best.at(best.count() - 1).x() : -1);
        if (seenDuringRun.size() == 6)
            postEscape(display);
    });
    watch.start(150);
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [&] { postEscape(display); });
    safety.start(30000);

    QElapsedTimer elapsed;
    elapsed.start();
    display.findChild<QPushButton*>("BtSolGuess")->click();
    const qint64 runMs = elapsed.elapsed();
    watch.stop();
    safety.stop();

    ASSERT_GE(seenDuringRun.size(), 6u);
    EXPECT_GT(seenDuringRun[1], 0);  // drawn while the run went on
    EXPECT_GT(seenDuringRun[5], seenDuringRun[1]);  // and moving on
    EXPECT_GE(draws, 3);
    EXPECT_LE(draws, runMs / ProgressWindow::RedrawIntervalMs + 2);  // at most every 100 ms
    // After Escape the chart ends at the last generation the run finished.
    EXPECT_GE(best.at(best.count() - 1).x(), seenDuringRun[5]);
    EXPECT_LE(best.count(), static_cast<qsizetype>(ProgressLog::DefaultCapacity));
    QDir::setCurrent(previous);
}

}  // namespace zolva
