#pragma once
// A one-line label under a window's formulas that shows their warnings.
#include <string>
#include <vector>

#include <QRect>

class QLabel;
class QWidget;

namespace zolva {

// An empty label named LabelWarnings in `box`.
QLabel* placeWarningLine(QWidget& parent, const QRect& box);

// Shows the warnings one after the other, cut with "..." where the line ends, and each on a line
// of its own in the label's tool tip. No warnings leave the label empty.
void showWarnings(QLabel& label, const std::vector<std::string>& warnings);

}  // namespace zolva
