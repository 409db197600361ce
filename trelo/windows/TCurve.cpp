/*
 * Draws a training run's error curves, read from a MemoryCurve that the window only references, as
 * three line series on a logarithmic norm axis. Refresh runs on each timer tick while the window
 * is shown and on ShowCurve. Each call first resets all lines when the count of started curves has
 * changed. It then copies only the points added since the last call and rescales both axes from
 * extents that span every drawn point of every line.
 */
#include "trelo/windows/TCurve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QVBoxLayout>
#include <QValueAxis>

#include "shared/QtElements/ChartAxes.h"
#include "shared/QtElements/WindowFont.h"
#include "shared/QtElements/WindowPlacement.h"

namespace trelo {

namespace {

constexpr int RefreshMs = 500;  // two pictures a second while a run goes on

}  // namespace

TCurve::TCurve(const MemoryCurve& curve, QWidget* parent) : QWidget(parent), curve_(curve)
{
    setObjectName("Curve");
    setWindowTitle("Training");
    closeOnEscape(*this);
    setFont(windowFont(WindowFace::Arial, 9));
    resize(440, 320);

    auto* chart = new QChart;
    chart->setTitle("Error Norm of Training");
    chart->setTitleBrush(Qt::blue);
    chart->setTitleFont(windowFont(WindowFace::Arial, 9));
    chart->legend()->setVisible(false);  // shown with a validation or held-out line
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->legend()->setFont(windowFont(WindowFace::Arial, 8));
    chart->setMargins(QMargins(2, 2, 2, 2));

    training_.series = new QLineSeries;
    training_.series->setObjectName("Series1");
    training_.series->setName("Training");
    training_.series->setPen(QPen(Qt::red, 1));
    heldOut_.series = new QLineSeries;
    heldOut_.series->setObjectName("Series2");
    heldOut_.series->setName("Held-out");
    heldOut_.series->setPen(QPen(Qt::blue, 1));
    validation_.series = new QLineSeries;
    validation_.series->setObjectName("Series3");
    validation_.series->setName("Validation");
    validation_.series->setPen(QPen(QColor(0, 128, 0), 1));
    chart->addSeries(training_.series);
    chart->addSeries(validation_.series);
    chart->addSeries(heldOut_.series);

    axisX_ = new QValueAxis;
    axisX_->setTitleText("Iteration");
    axisX_->setLabelFormat("%.0f");
    axisY_ = new QLogValueAxis;
    axisY_->setTitleText("ErrorNorm");
    axisY_->setBase(10);
    axisY_->setLabelFormat("%.0E");
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(axisX_), static_cast<QAbstractAxis*>(axisY_)}) {
        axis->setLabelsFont(windowFont(WindowFace::Arial, 7));
        axis->setTitleFont(windowFont(WindowFace::Arial, 8));
    }
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    for (QLineSeries* series : {training_.series, validation_.series, heldOut_.series}) {
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }
    // Ranges for an empty chart: iterations 0 to 100 and norms 1e-3 to 1, both of which a log axis
    // can show. Refresh replaces them once any point is drawn.
    applyScale(*axisX_,
               linearScale(std::vector<double>{0, 100}, {}, {.whole = true, .padded = false}));
    axisY_->setRange(1e-3, 1);

    Chart1 = new QChartView(chart, this);
    Chart1->setObjectName("Chart1");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Chart1);

    timer_.setInterval(RefreshMs);
    // The timer runs only between showEvent and hideEvent, so a hidden window does no refresh
    // work.
    connect(&timer_, &QTimer::timeout, this, &TCurve::Refresh);
}

void TCurve::ShowCurve()
{
    show();
    raise();
    // Draws at once instead of waiting up to RefreshMs for the first tick.
    Refresh();
}

// The axes span all points of all lines: whole decades of the norm, as many as the axis shows
// (see logScale). A norm of 0 has no place on a logarithmic axis and is left out.
void TCurve::Refresh()
{
    // A changed count means new curves were started, for example by a fresh Train. The reset must
    // come before take, because each line's taken index counts points of the old curve; without it
    // the new points would be appended to the old line or skipped.
    if (drawnStarts_ != curve_.starts) {
        for (Line* line : {&training_, &validation_, &heldOut_})
            clear(*line);
        drawnStarts_ = curve_.starts;
    }
    bool added = false;
    for (const auto& [line, points] :
         {std::pair{&training_, &curve_.points}, std::pair{&validation_, &curve_.validation},
          std::pair{&heldOut_, &curve_.heldOut}})
        // One replace costs about what one appended point does.
        if (take(*line, *points)) {
            line->series->replace(line->drawn);
            added = true;
        }
    // With no new point, the legend and axes stay as they are.
    if (!added)
        return;
    Chart1->chart()->legend()->setVisible(!validation_.drawn.isEmpty() ||
                                          !heldOut_.drawn.isEmpty());

    // The extents were gathered by take, so both axes cover every line at once. For example,
    // training points over iterations 1 to 500 and validation points from 10 to 400 give an x
    // range of 1 to 500.
    applyScale(*axisX_, linearScale(std::vector<double>{firstIter_, lastIter_}, {},
                                    {.whole = true, .padded = false}));
    const LogScale y = logScale(std::vector<double>{lowest_, highest_});
    applyScale(*axisY_, y);
    axisY_->setTitleText(axisTitle("ErrorNorm", y.clipped));
}

// Draws the points of `points` that came since the line last took any; true when one was drawn.
bool TCurve::take(Line& line, const std::vector<CurvePoint>& points)
{
    bool added = false;
    // taken also advances past skipped points, so a point that is left out is never examined
    // again.
    for (; line.taken < points.size(); ++line.taken) {
        const CurvePoint& p = points[line.taken];
        const QPointF point(static_cast<qreal>(p.Iter), static_cast<qreal>(p.ErrNorm));
        // The test !(y > 0) rejects zero, negative values and NaN, and isfinite rejects infinity.
        // None of these can sit on the log axis.
        if (!(point.y() > 0) || !std::isfinite(point.y()))
            continue;
        // The first point drawn on any line seeds all four extents. Otherwise the starting zeros
        // would pull lowest_ to 0, which the log scale cannot show. After clear all lines are
        // empty, so the extents are seeded again.
        if (training_.drawn.isEmpty() && validation_.drawn.isEmpty() && heldOut_.drawn.isEmpty()) {
            firstIter_ = lastIter_ = point.x();
            lowest_ = highest_ = point.y();
        }
        line.drawn.append(point);
        firstIter_ = std::min(firstIter_, point.x());
        lastIter_ = std::max(lastIter_, point.x());
        lowest_ = std::min(lowest_, point.y());
        highest_ = std::max(highest_, point.y());
        added = true;
    }
    return added;
}

void TCurve::clear(Line& line)
{
    line.drawn.clear();
    line.series->clear();
    // Resetting taken makes the next take read the curve from its first point.
    line.taken = 0;
}

void TCurve::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    timer_.start();
}

void TCurve::hideEvent(QHideEvent* event)
{
    timer_.stop();
    QWidget::hideEvent(event);
}

}  // namespace trelo
