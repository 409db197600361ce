#pragma once
// The window "Training" (Graph > Training): the error norm against the iteration on a
// logarithmic axis, from the full error measurements of training, and beside it the validation
// rows' error norm when an import set training rows aside and the held-out error norm when the
// rows to estimate carry known outputs (then a legend names the lines). It
// follows the curves while a run goes on (the run keeps the window painting) and keeps them
// afterwards; a fresh Train starts new curves, Continue training extends them.
#include <vector>

#include <QList>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include "trelo/engine/ErrorCurve.h"

class QChartView;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;

namespace trelo {

class TCurve : public QWidget {
    Q_OBJECT
public:
    explicit TCurve(const MemoryCurve& curve, QWidget* parent = nullptr);

    void ShowCurve();  // shows the window with the curve as it stands
    void Refresh();  // draws the points that came since the last refresh

    QLineSeries& Series1() { return *training_.series; }  // the training error norm
    QLineSeries& Series2() { return *heldOut_.series; }  // the held-out error norm
    QLineSeries& Series3() { return *validation_.series; }  // the validation error norm
    QValueAxis& axisX() { return *axisX_; }
    QLogValueAxis& axisY() { return *axisY_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // One curve's line: its series and the points of the curve it has taken.
    struct Line {
        QLineSeries* series = nullptr;
        std::size_t taken = 0;  // how many of the curve's points were looked at
        QList<QPointF> drawn;  // the points on the series
    };
    bool take(Line& line, const std::vector<CurvePoint>& points);
    void clear(Line& line);

    const MemoryCurve& curve_;
    int drawnStarts_ = 0;  // the curves drawn, by the count of curves started
    Line training_, heldOut_, validation_;
    // Of the drawn points of all lines: the least and the greatest iteration and norm.
    qreal firstIter_ = 0, lastIter_ = 0, lowest_ = 0, highest_ = 0;
    QTimer timer_;  // refreshes while the window is shown

    QChartView* Chart1 = nullptr;
    QValueAxis* axisX_ = nullptr;
    QLogValueAxis* axisY_ = nullptr;
};

}  // namespace trelo
