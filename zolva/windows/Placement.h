#pragma once
// Places controls at fixed pixel positions, as the windows are designed: left, top, width and
// height within the window's client area.
#include <QRect>
#include <QSize>
#include <QString>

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

// Gives `window` the fixed outer size `outer` (frame included, as far as the platform reports its
// frame; the window cannot be maximised) and puts it at the top-left corner of the screen.
void placeWindow(QWidget& window, QSize outer);

}  // namespace zolva
