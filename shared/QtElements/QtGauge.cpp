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

void QtGauge::showPhase(const std::string& what)
{
    QString format = bar_.format();
    format.replace(QStringLiteral("%p%"), QString::fromUtf8(what));
    bar_.setFormat(format);
    bar_.repaint();
}
