#pragma once
// The window "Training" (Graph > Training): the error norm against the iteration on a
// logarithmic axis, from the full error measurements of training. It follows the curve while a
// run goes on (the run keeps the window painting) and keeps it afterwards; a fresh Train starts a
// new curve, Continue training extends it.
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

    QLineSeries& Series1() { return *series_; }
    QValueAxis& axisX() { return *axisX_; }
    QLogValueAxis& axisY() { return *axisY_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const MemoryCurve& curve_;
    int drawnStarts_ = 0;  // the curve drawn, by the count of curves started
    std::size_t drawnPoints_ = 0;  // how many of its points are drawn
    QList<QPointF> drawn_;  // the points on the series
    QPointF first_, last_, lowest_, highest_;  // of the drawn points (lowest and highest norm)
    QTimer timer_;  // refreshes while the window is shown

    QChartView* Chart1 = nullptr;
    QLineSeries* series_ = nullptr;
    QValueAxis* axisX_ = nullptr;
    QLogValueAxis* axisY_ = nullptr;
};

}  // namespace trelo
