#pragma once
// Value axes of the programs' charts: Qt Charts' axes do not follow their data, so the windows
// set a range from the data and ticks at round numbers.
#include <utility>

#include <QtGlobal>

class QValueAxis;

// The range from `low` to `high` with a margin, so that points on the edge stay whole: 5% of the
// span, or for a single value 10% of it and at least 1.
std::pair<qreal, qreal> paddedRange(qreal low, qreal high);

// Ticks at round multiples (1, 2 or 5 times a power of ten) of the axis's range, about four to
// eight of them. The range must not be empty.
void setRoundTicks(QValueAxis& axis);
