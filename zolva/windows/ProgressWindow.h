#pragma once
// The progress chart `Progress`: per generation of the latest run, the best value so far and the
// population's mean value. While it is shown it redraws from the run's progress log at most every
// 100 ms (timers run inside a run's event processing), and it keeps the chart after the run.
#include <cstdint>

#include <QList>
#include <QPointF>
#include <QTimer>
#include <QWidget>

class QCategoryAxis;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace zolva {

class ProgressLog;

// A line of points in ascending x thinned to what `columns` columns of pixels show: per column
// (an equal share of the x range) its lowest and its highest point in their order, and the
// line's last point. A line of at most two points per column stays as it is. Drawing time grows
// with the points, and a long run has thousands.
QList<QPointF> thinnedLine(const QList<QPointF>& line, int columns);

class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int RedrawIntervalMs = 100;
    // The columns a line is thinned to (about one per two pixels of the plot).
    static constexpr int LineColumns = 250;

    // A window of its own, owned by `owner` (the main window); `log` outlives it.
    ProgressWindow(const ProgressLog& log, QWidget* owner);

    // Redraws the chart when the log changed since the last drawing.
    void refresh();

    QLineSeries& bestSeries() { return *best_; }
    QLineSeries& meanSeries() { return *mean_; }
    QValueAxis& axisX() { return *axisX_; }
    QValueAxis& axisY();
    // What the chart says over its plot: that the run had no point to draw, or nothing.
    QString title() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void draw();

    const ProgressLog& log_;
    std::uint64_t drawn_ = 0;  // the log's revision on the chart
    QTimer redraw_;
    QChartView* Chart1 = nullptr;
    QLineSeries* best_ = nullptr;
    QLineSeries* mean_ = nullptr;
    QValueAxis* axisX_ = nullptr;
    QCategoryAxis* axisY_ = nullptr;
};

}  // namespace zolva
