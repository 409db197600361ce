#pragma once
// Value axes of the programs' charts: Qt Charts' axes do not follow their data, so the windows
// choose a scale from the data (shared/Logic/AxisScale.h) and set it here.
#include <QList>
#include <QPointF>
#include <QString>

#include "shared/Logic/AxisScale.h"

class QCategoryAxis;
class QLogValueAxis;
class QValueAxis;

// Sets `axis` to `scale`: its range and ticks at the scale's round numbers.
void applyScale(QValueAxis& axis, const AxisScale& scale);
void applyScale(QLogValueAxis& axis, const LogScale& scale);
// Sets `axis` to `scale` with a label of our own at each tick (axisTicks), where a value axis
// would sum its steps and print their rounding.
void applyTicks(QCategoryAxis& axis, const AxisScale& scale);

// `title`, with a note when values lie off the axis.
QString axisTitle(const QString& title, bool clipped);

// The points of a line as the chart draws them on the scales `x` and `y`: points a chart cannot
// place (not a number, infinite) left out, the others held near the plot (see clampToView).
QList<QPointF> viewPoints(const QList<QPointF>& points, const AxisScale& x, const AxisScale& y);
