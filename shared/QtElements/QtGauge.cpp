#include "shared/QtElements/QtGauge.h"

#include <algorithm>

void QtGauge::setPosition(int position)
{
    // QProgressBar ignores a value outside its range instead of holding it at the end.
    const int held = std::clamp(position, bar_.minimum(), bar_.maximum());
    // setValue repaints at once whenever the change shows (the percentage text changes); a
    // repaint() of our own would paint the bar twice.
    bar_.setValue(held);
}
