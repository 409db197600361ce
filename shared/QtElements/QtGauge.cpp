#include "QtGauge.h"

#include <algorithm>

void QtGauge::setPosition(int position)
{
    // QProgressBar ignores a value outside its range instead of holding it at the end.
    const int held = std::clamp(position, bar_.minimum(), bar_.maximum());
    if (held == bar_.value())
        return;
    bar_.setValue(held);
    bar_.repaint();
}
