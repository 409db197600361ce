/*
 * Draws the progress chart: the best value so far and the population's mean value per generation,
 * read from a ProgressLog the window does not own. The constructor builds the chart and axes and
 * draws once. showEvent refreshes and starts a 100 ms timer that calls refresh, which redraws only
 * when the log's revision differs from the one last drawn; hideEvent stops the timer. draw
 * rescales very large values by a power of ten, thins each line to LineColumns columns and maps
 * both lines through the shared axis scales.
 */
#include "zolva/windows/ProgressWindow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QCategoryAxis>
#include <QChartView>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include "shared/QtElements/ChartAxes.h"
#include "shared/QtElements/WindowFont.h"
#include "shared/QtElements/WindowPlacement.h"
#include "zolva/engine/ProgressLog.h"

namespace zolva {

namespace {

QLineSeries* lineSeries(const char* name, const char* caption, const QColor& colour)
{
    auto* series = new QLineSeries;
    series->setObjectName(QString::fromUtf8(name));
    series->setName(QString::fromUtf8(caption));
    series->setPen(QPen(colour, 2));
    return series;
}

template <typename Axis>
Axis* valueAxis(const char* title)
{
    auto* axis = new Axis;
    axis->setTitleText(QString::fromUtf8(title));
    axis->setTitleFont(windowFont(WindowFace::Tahoma, 8));
    axis->setLabelsFont(windowFont(WindowFace::Tahoma, 8));
    return axis;
}

}  // namespace

QList<QPointF> thinnedLine(const QList<QPointF>& line, int columns)
{
    // With at most two points per column nothing could be dropped: 500 points over 250 columns
    // come back unchanged, and an empty line returns here too.
    if (line.size() <= qsizetype{2} * columns)
        return line;
    const qreal left = line.front().x();
    const qreal width = line.back().x() - left;
    QList<QPointF> thinned{line.front()};
    qsizetype low = 0, high = 0;  // the current column's lowest and highest point
    int column = 0;
    const auto endColumn = [&] {
        // Appends the column's lowest and highest point in x order, skipping one equal to the last
        // point kept, so a column whose low and high are the same point adds it once.
        for (const qsizetype i : {std::min(low, high), std::max(low, high)})
            if (thinned.back() != line[i])
                thinned.append(line[i]);
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        // The column is the point's share of the x range times columns, capped so that the last
        // point, whose share is 1, falls into the final column. With left 0, width 1000 and 250
        // columns, x = 999 gives 249, and x = 1000 gives 250, which is capped to 249.
        const int c =
            std::min(static_cast<int>((line[i].x() - left) * columns / width), columns - 1);
        if (i == 0 || c != column) {
            if (i > 0)
                endColumn();
            column = c;
            low = high = i;
        } else if (line[i].y() < line[low].y()) {
            low = i;
        } else if (line[i].y() > line[high].y()) {
            high = i;
        }
    }
    endColumn();
    // The line's last point is always kept, so the thinned line ends where the data ends.
    if (thinned.back() != line.back())
        thinned.append(line.back());
    return thinned;
}

ProgressWindow::ProgressWindow(const ProgressLog& log, QWidget* owner)
    : QWidget(owner, Qt::Window), log_(log)
{
    setObjectName(QStringLiteral("Progress"));
    setWindowTitle(QStringLiteral("Zolva Progress"));
    closeOnEscape(*this);
    setFont(windowFont(WindowFace::Tahoma, 8));

    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(windowFont(WindowFace::Tahoma, 8));
    chart->setMargins(QMargins(4, 4, 4, 4));
    best_ = lineSeries("SeriesBest", "Best value so far", QColor(0, 90, 200));
    mean_ = lineSeries("SeriesMean", "Mean value of the population", QColor(230, 120, 0));
    chart->addSeries(mean_);
    chart->addSeries(best_);  // added last: drawn over the mean
    axisX_ = valueAxis<QValueAxis>("Generation");
    axisX_->setLabelFormat(QStringLiteral("%.0f"));
    axisY_ = valueAxis<QCategoryAxis>("Value");
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    for (QLineSeries* series : {mean_, best_}) {
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }

    Chart1 = new QChartView(chart, this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Chart1);
    resize(560, 380);

    draw();  // an empty chart gets its axes too, not Qt's defaults
    redraw_.setInterval(RedrawIntervalMs);
    connect(&redraw_, &QTimer::timeout, this, &ProgressWindow::refresh);
}

QValueAxis& ProgressWindow::axisY()
{
    return *axisY_;
}

QString ProgressWindow::title() const
{
    return Chart1->chart()->title();
}

void ProgressWindow::refresh()
{
    if (log_.revision() != drawn_)
        draw();
}

void ProgressWindow::showEvent(QShowEvent* event)
{
    // Catches up on changes made while the window was hidden, before the timer's first tick.
    refresh();
    redraw_.start();
    QWidget::showEvent(event);
}

void ProgressWindow::hideEvent(QHideEvent* event)
{
    redraw_.stop();
    QWidget::hideEvent(event);
}

void ProgressWindow::draw()
{
    drawn_ = log_.revision();
    // Best values beyond what an axis shows (AxisLimit, and beyond a double from about 1E308)
    // are drawn in units of a power of ten that the axis's title names.
    Extended largest = 0;
    bool anyBest = false;
    for (const ProgressPoint& p : log_.points())
        if (p.best) {
            anyBest = true;
            largest = std::max(largest, std::fabs(*p.best));
        }
    // Above AxisLimit the exponent is the floor of the base-10 logarithm: a largest magnitude of
    // 3.2E12 gives 12, so every value is divided by 1E12 and drawn near 3.2.
    const int exponent =
        largest > AxisLimit ? static_cast<int>(std::floor(std::log10(largest))) : 0;
    const Extended unit = std::pow(Extended{10}, exponent);
    QList<QPointF> best, mean;
    std::vector<double> bestValues, meanValues;
    const auto add = [unit](QList<QPointF>& line, std::vector<double>& values, int generation,
                            Extended value) {
        const auto y = static_cast<qreal>(value / unit);
        if (!std::isfinite(y))
            return;  // beyond what the chart's doubles hold
        line.append(QPointF(generation, y));
        values.push_back(y);
    };
    for (const ProgressPoint& p : log_.points()) {
        // Until an individual qualifies, the penalty's values are placeholders far below any
        // function value: neither line starts before the first best value.
        if (!p.best)
            continue;
        add(best, bestValues, p.generation, *p.best);
        if (p.mean)
            add(mean, meanValues, p.generation, *p.mean);
    }
    // The best line is always spanned; means far off it (a population of penalised values) are
    // clipped, and the axis's title says so.
    const int last = log_.points().empty() ? 0 : log_.points().back().generation;
    // The x axis spans generation 0 to the last logged generation, in whole numbers and unpadded;
    // an empty log gives 0 to 0.
    const AxisScale x = linearScale(std::vector<double>{0, static_cast<double>(last)}, {},
                                    {.whole = true, .padded = false});
    const AxisScale y = linearScale(bestValues, meanValues);
    // Each line is thinned before it is mapped to the view. Both lines use the same x and y
    // scales, so they share the axes.
    best_->replace(viewPoints(thinnedLine(best, LineColumns), x, y));
    mean_->replace(viewPoints(thinnedLine(mean, LineColumns), x, y));
    applyScale(*axisX_, x);
    applyTicks(*axisY_, y);
    // The title names the power of ten only when the values were rescaled.
    const QString title = exponent == 0 ? QStringLiteral("Value")
                                        : QStringLiteral("Value in units of 1E%1").arg(exponent);
    axisY_->setTitleText(axisTitle(title, y.clipped));
    // Generations logged without a single best value: no individual met the constraints.
    const bool none = !log_.points().empty() && !anyBest;
    Chart1->chart()->setTitle(none ? QStringLiteral("No individual met the constraints: there "
                                                    "is no best value to draw.")
                                   : QString());
}

}  // namespace zolva
