#include "shared/QtElements/ChartAxes.h"

#include <cmath>

#include <QCategoryAxis>
#include <QLogValueAxis>
#include <QValueAxis>

// The axis lays its ticks out again at every change. A new range with the old tick interval (or the
// reverse) can mean millions of ticks, so both change while the axis shows a fixed few.
void applyScale(QValueAxis& axis, const AxisScale& scale)
{
    axis.setTickType(QValueAxis::TicksFixed);
    axis.setRange(scale.low, scale.high);
    axis.setTickAnchor(scale.anchor);
    axis.setTickInterval(scale.step);
    axis.setTickType(QValueAxis::TicksDynamic);
}

void applyScale(QLogValueAxis& axis, const LogScale& scale)
{
    axis.setRange(scale.low, scale.high);
}

void applyTicks(QCategoryAxis& axis, const AxisScale& scale)
{
    for (const QString& label : axis.categoriesLabels())
        axis.remove(label);
    axis.setRange(scale.low, scale.high);
    axis.setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis.setStartValue(scale.low - scale.step);  // below the range: a tick on its edge is labelled
    for (const AxisTick& tick : axisTicks(scale))
        axis.append(QString::fromStdString(tick.label), tick.value);
}

QString axisTitle(const QString& title, bool clipped)
{
    if (!clipped)
        return title;
    return title.isEmpty() ? QStringLiteral("Outliers clipped")
                           : title + QStringLiteral(" (outliers clipped)");
}

QList<QPointF> viewPoints(const QList<QPointF>& points, const AxisScale& x, const AxisScale& y)
{
    QList<QPointF> view;
    view.reserve(points.size());
    for (const QPointF& p : points)
        if (std::isfinite(p.x()) && std::isfinite(p.y()))
            view.append(QPointF(clampToView(p.x(), x), clampToView(p.y(), y)));
    return view;
}
