// The progress chart and the run history: what they show after runs, where they open, copying
// and saving the history's rows.
#include <cmath>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLineSeries>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>

#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "tests/zolva/windows/ZolvaGuiFixture.h"
#include "zolva/windows/HistoryWindow.h"
#include "zolva/windows/ProgressWindow.h"

namespace zolva {

namespace {

// Copies the series' points into a std::vector so a whole line can be compared with EXPECT_EQ and
// indexed by generation; an empty series gives an empty vector.
std::vector<QPointF> pointsOf(const QLineSeries& series)
{
    const QList<QPointF> points = series.points();
    return {points.begin(), points.end()};
}

// The table's rows as comma text, one line each.
std::string tableCsv(const QTableWidget& table, const std::vector<int>& rows)
{
    // Rows are written in the order the caller lists them. Each row's cells are joined by
    // joinCommaText and ended with a newline. Every cell in those rows must hold an item, because
    // its text is read without a null check.
    std::string csv;
    for (const int row : rows) {
        std::vector<std::string> cells;
        cells.reserve(static_cast<std::size_t>(table.columnCount()));
        for (int column = 0; column < table.columnCount(); ++column)
            cells.push_back(table.item(row, column)->text().toStdString());
        csv += joinCommaText(cells) + '\n';
    }
    return csv;
}

}  // namespace

// Opens the chart before any run, then solves and checks one point per generation. It also checks
// that closing and reopening the chart keeps the lines, and that a shorter second run replaces
// them.
TEST_F(ZolvaGuiTest, ProgressChartShowsTheLatestRunPerGeneration)
{
    writeSample();
    item("LoadFl").trigger();
    // The chart opens before any solve, so its first state is checked with nothing logged: the
    // best series has no points.
    item("ShwPrg").trigger();
    ProgressWindow& progress = display->Progress();
    ASSERT_TRUE(progress.isVisible());
    EXPECT_EQ(progress.windowTitle(), QStringLiteral("Zolva Progress"));
    EXPECT_TRUE(pointsOf(progress.bestSeries()).empty());

    // The run finishes inside the click, so both series can be read as soon as it returns.
    display->BtSolvClick();
    const std::vector<QPointF> best = pointsOf(progress.bestSeries());
    const std::vector<QPointF> mean = pointsOf(progress.meanSeries());
    ASSERT_EQ(best.size(), 102u);  // generations 0 to MaxItr + 1
    ASSERT_EQ(mean.size(), 102u);
    // Each point's x equals its index, so no generation is skipped or repeated. The mean never
    // lies above the best, allowing 1e-12 for rounding. The best lies within the value axis, and
    // for the mean only the lower bound is checked.
    for (std::size_t g = 0; g < best.size(); ++g) {
        EXPECT_EQ(best[g].x(), static_cast<qreal>(g));
        EXPECT_EQ(mean[g].x(), static_cast<qreal>(g));
        EXPECT_LE(mean[g].y(), best[g].y() + 1e-12);
        EXPECT_GE(best[g].y(), progress.axisY().min());
        EXPECT_LE(best[g].y(), progress.axisY().max());
        EXPECT_GE(mean[g].y(), progress.axisY().min());
    }
    // The best at generation 100 must match the main window's best value to within 1e-6, since the
    // field shows rounded digits.
    EXPECT_NEAR(best[100].y(), field("EditBestVal").text().toDouble(), 1e-6);
    EXPECT_EQ(progress.axisX().min(), 0);
    EXPECT_EQ(progress.axisX().max(), 101);

    // The chart stays after the run, also when the window is closed and opened again.
    progress.close();
    // Reopening through the menu must give back exactly the points captured before the close.
    item("ShwPrg").trigger();
    EXPECT_EQ(pointsOf(progress.bestSeries()), best);

    // A new run draws itself, not after the last one.
    field("EditMaxItr").setText("30");
    display->BtSolvClick();
    EXPECT_EQ(pointsOf(progress.bestSeries()).size(), 32u);
    EXPECT_EQ(progress.axisX().max(), 31);
}

// Makes two runs. The first uses the seed already in place, which the history records as 7. The
// second uses seed 8 and the method group's button 0. The test then checks the rows, saving them,
// and a cancelled save.
TEST_F(ZolvaGuiTest, HistoryGetsARowPerRunAndSavesThemAsCsv)
{
    writeSample();
    item("LoadFl").trigger();
    display->BtSolvClick();
    // The seed source changes only between the runs, so row 0 records the first seed and row 1
    // records 8.
    random.setSeedSource([] { return 8u; });
    display->findChild<QButtonGroup*>()->button(0)->click();  // "Penalty Function"
    display->BtSolvClick();

    item("ShwHst").trigger();
    HistoryWindow& history = display->History();
    ASSERT_TRUE(history.isVisible());
    EXPECT_EQ(history.windowTitle(), QStringLiteral("Zolva History"));
    const QTableWidget& table = history.table();
    // There is one row per run, in run order, with 14 columns; the cell lambda below reads each
    // item without a null check.
    ASSERT_EQ(table.rowCount(), 2);
    ASSERT_EQ(table.columnCount(), 14);
    const auto cell = [&](int row, int column) { return table.item(row, column)->text(); };
    EXPECT_EQ(table.horizontalHeaderItem(5)->text(), QStringLiteral("Seed"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("Discard and generate"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("Penalty Function"));
    EXPECT_EQ(cell(0, 5), QStringLiteral("7"));
    EXPECT_EQ(cell(1, 5), QStringLiteral("8"));
    // Population, genes and generations are compared as one joined string. This checks all three
    // texts in order, but not where one ends and the next begins.
    EXPECT_EQ(cell(1, 2) + cell(1, 3) + cell(1, 4), QStringLiteral("2016100"));
    EXPECT_EQ(cell(1, 12), QStringLiteral("completed"));
    // The last run's value with every digit, rounded as the main window shows it.
    EXPECT_EQ(groupedNumberText(textToExtended(cell(1, 6).toStdString()), 15, 7),
              text("EditBestVal"));
    EXPECT_EQ(cell(1, 9), QString());  // Z is not used

    // The save dialog is scripted to answer this path once. The file must hold the literal header
    // line followed by exactly the comma text that tableCsv builds from rows 0 and 1.
    const QString saved = QString::fromStdString(folder.file("history.csv"));
    files.answers = {saved.toStdString()};
    history.findChild<QPushButton*>("BtHstSave")->click();
    // The captions list shows that the save button raised exactly one dialog, titled "Save
    // History".
    EXPECT_EQ(files.captions, std::vector<std::string>{"Save History"});
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), "Time,Method,Population,Genes,Generations,Seed,Value,X,"
                                            "Y,Z,U,V,End,\"Function; constraints\"\n" +
                                                tableCsv(table, {0, 1}));

    // The single scripted answer was used by the first save. The test expects this dialog to count
    // as cancelled, so no error message may be raised.
    history.findChild<QPushButton*>("BtHstSave")->click();  // cancelled: nothing written
    EXPECT_TRUE(dialogs.messages.empty());
}

// The escape poll returns true on its 20th call, so the run ends early. The row must still appear,
// with an empty value cell and an end cell naming generation 19.
TEST_F(ZolvaGuiTest, ARunWithoutAResultStillGetsARow)
{
    writeSample();
    item("LoadFl").trigger();
    int polls = 0;
    // Counting the polls lets the 20th call stop the run; the expected end text pairs that call
    // with generation 19.
    dialogs.escape = [&] { return ++polls == 20; };
    display->BtSolvClick();
    item("ShwHst").trigger();
    const QTableWidget& table = display->History().table();
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.item(0, 6)->text(), QString());
    EXPECT_EQ(table.item(0, 12)->text(), QStringLiteral("Escape after generation 19"));
}

// No sample or run is needed. Both windows are opened, and each frame is checked against the menu
// bar's rectangle and the screen's available area.
TEST_F(ZolvaGuiTest, ProgressAndHistoryOpenBesideTheMainWindowClearOfItsMenuBar)
{
    item("ShwPrg").trigger();
    item("ShwHst").trigger();
    // The menu bar's origin is mapped to global coordinates so it can be compared with
    // frameGeometry, which is in screen coordinates.
    const QRect menuBar(display->menuBar()->mapToGlobal(QPoint(0, 0)), display->menuBar()->size());
    const QRect screen = display->screen()->availableGeometry();
    // The casts give the initializer list a single element type, QWidget*.
    for (QWidget* window : {static_cast<QWidget*>(&display->Progress()),
                            static_cast<QWidget*>(&display->History())}) {
        const QRect frame = window->frameGeometry();
        EXPECT_FALSE(frame.intersects(menuBar)) << window->objectName().toStdString();
        // Only the top-left corner must lie on the available screen; the rest of the frame may
        // extend past it.
        EXPECT_TRUE(screen.contains(frame.topLeft())) << window->objectName().toStdString();
    }
}

// Thinning keeps each column's extremes and the line's ends, so the drawn line covers what the
// whole line covers.
TEST(ZolvaProgressChart, ThinnedLinesKeepTheirEnvelopeInFewPoints)
{
    // Builds two lines of 4001 points each: a sine with a slight upward slope, and a staircase
    // that steps up every 700 generations.
    QList<QPointF> noisy, steps;
    for (int g = 0; g <= 4000; ++g) {
        noisy.append(QPointF(g, std::sin(g * 0.37) * 10 + g * 0.01));
        steps.append(QPointF(g, std::floor(g / 700.0)));
    }
    for (const QList<QPointF>& line : {noisy, steps}) {
        // Thinning to 100 columns puts 4001 generations into columns of 40, which the envelope
        // loop below checks one by one.
        const QList<QPointF> thinned = thinnedLine(line, 100);
        EXPECT_LE(thinned.size(), 202);  // two per column and the ends
        EXPECT_EQ(thinned.front(), line.front());
        EXPECT_EQ(thinned.back(), line.back());
        // From index 1 onward, x must strictly increase, and every point must be one of the line's
        // own points rather than an interpolated one.
        for (qsizetype i = 1; i < thinned.size(); ++i) {
            EXPECT_LT(thinned[i - 1].x(), thinned[i].x());
            EXPECT_TRUE(line.contains(thinned[i]));
        }
        // Within every 40 generations (a column) the line's lowest and highest value are drawn.
        for (int column = 0; column < 100; ++column) {
            // The sentinels make the first point in a column set its low and high. A column with
            // no points would leave both sides at their sentinels, which would still compare
            // equal.
            qreal low = 1e300, high = -1e300, thinLow = 1e300, thinHigh = -1e300;
            for (const QPointF& p : line)
                if (p.x() >= column * 40 && p.x() < (column + 1) * 40)
                    low = std::min(low, p.y()), high = std::max(high, p.y());
            for (const QPointF& p : thinned)
                if (p.x() >= column * 40 && p.x() < (column + 1) * 40)
                    thinLow = std::min(thinLow, p.y()), thinHigh = std::max(thinHigh, p.y());
            EXPECT_EQ(thinLow, low) << column;
            EXPECT_EQ(thinHigh, high) << column;
        }
    }
    // A line with fewer points than the column budget allows must come back unchanged.
    const QList<QPointF> few{{0, 1}, {1, 5}, {2, 3}};
    EXPECT_EQ(thinnedLine(few, 1), few);
}

}  // namespace zolva
