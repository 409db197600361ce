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
    chart->legend()->setVisible(false);
    chart->setMargins(QMargins(2, 2, 2, 2));

    series_ = new QLineSeries;
    series_->setObjectName("Series1");
    series_->setPen(QPen(Qt::red, 1));
    chart->addSeries(series_);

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
    series_->attachAxis(axisX_);
    series_->attachAxis(axisY_);
    applyScale(*axisX_,
               linearScale(std::vector<double>{0, 100}, {}, {.whole = true, .padded = false}));
    axisY_->setRange(1e-3, 1);

    Chart1 = new QChartView(chart, this);
    Chart1->setObjectName("Chart1");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Chart1);

    timer_.setInterval(RefreshMs);
    connect(&timer_, &QTimer::timeout, this, &TCurve::Refresh);
}

void TCurve::ShowCurve()
{
    show();
    raise();
    Refresh();
}

// The axes span all points: whole decades of the norm, as many as the axis shows (see logScale).
// A norm of 0 has no place on a logarithmic axis and is left out.
void TCurve::Refresh()
{
    if (drawnStarts_ != curve_.starts) {
        drawn_.clear();
        series_->clear();
        drawnStarts_ = curve_.starts;
        drawnPoints_ = 0;
    }
    if (drawnPoints_ == curve_.points.size())
        return;
    const qsizetype before = drawn_.size();
    for (std::size_t n = drawnPoints_; n < curve_.points.size(); ++n) {
        const CurvePoint& p = curve_.points[n];
        const QPointF point(static_cast<qreal>(p.Iter), static_cast<qreal>(p.ErrNorm));
        if (!(point.y() > 0) || !std::isfinite(point.y()))
            continue;
        if (drawn_.isEmpty())
            first_ = lowest_ = highest_ = point;
        drawn_.append(point);
        last_ = point;
        lowest_.ry() = std::min(lowest_.y(), point.y());
        highest_.ry() = std::max(highest_.y(), point.y());
    }
    drawnPoints_ = curve_.points.size();
    if (drawn_.size() == before)
        return;
    // One replace costs about what one appended point does.
    series_->replace(drawn_);

    // Iterations only grow along a curve: its first and last points span it.
    applyScale(*axisX_, linearScale(std::vector<double>{first_.x(), last_.x()}, {},
                                    {.whole = true, .padded = false}));
    const LogScale y = logScale(std::vector<double>{lowest_.y(), highest_.y()});
    applyScale(*axisY_, y);
    axisY_->setTitleText(axisTitle("ErrorNorm", y.clipped));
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
