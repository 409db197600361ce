#pragma once
// Places controls at fixed pixel positions, as the windows are designed: left, top, width and
// height within the window's client area.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace zolva {

constexpr int fieldHeight = 21;

// A lowered, bevelled box drawn behind a group of controls.
QFrame* placeBevel(QWidget& parent, const QRect& box);

// A label whose top-left corner stands at (left, top); "\r" in the text breaks the line.
QLabel* placeLabel(QWidget& parent, const QString& text, int left, int top, int pointSize = 8);

// A single-line edit, 21 pixels high.
QLineEdit* placeEdit(QWidget& parent, const QString& name, int left, int top, int width);

// Where a window of outer size `size` goes beside the main window's frame `main` on the screen's
// available area `screen`: on the given side (Qt::RightEdge or Qt::BottomEdge) where it fits,
// else on the other of the two, else in the screen's bottom-right corner; never beyond the
// screen's top-left.
QPoint besidePosition(const QRect& main, QSize size, const QRect& screen, Qt::Edge side);

// Moves `window` to its place beside the main window `main`, on the main window's screen.
void placeBeside(QWidget& window, const QWidget& main, Qt::Edge side);

// Gives `window` the outer size `outer` (frame included, as far as the platform reports its frame)
// and puts it at the top-left corner of the screen.
void placeWindow(QWidget& window, QSize outer);

}  // namespace zolva
