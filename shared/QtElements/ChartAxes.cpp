#include "shared/QtElements/ChartAxes.h"

#include <algorithm>
#include <cmath>

#include <QValueAxis>

std::pair<qreal, qreal> paddedRange(qreal low, qreal high)
{
    const qreal margin = high > low ? (high - low) * 0.05 : std::max<qreal>(std::abs(low) * 0.1, 1);
    return {low - margin, high + margin};
}

void setRoundTicks(QValueAxis& axis)
{
    const qreal rough = (axis.max() - axis.min()) / 5;
    const qreal power = std::pow(10.0, std::floor(std::log10(rough)));
    qreal step = power;
    for (qreal factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0);
    axis.setTickInterval(step);
}
