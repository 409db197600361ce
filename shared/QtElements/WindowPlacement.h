#pragma once
// Where a program's further windows (graphs, formulas, help) open, and how a fixed-layout window
// keeps its size.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

class QWidget;

// The top-left corner for a window of outer size `outer` beside the main window, whose frame is
// `main` and whose title and menu bar fill `keepClear`, within the screen's `available` area.
// Tried in turn: the side `first`, then right of the main window, left of it, below, above; the
// first place that lies whole on the screen wins. When none does, the place on the
// screen that leaves `keepClear` uncovered and covers the least of the main window; when every
// place covers `keepClear`, right of the main window below its menu bar.
QPoint besidePosition(const QRect& main, const QRect& keepClear, QSize outer,
                      const QRect& available, Qt::Edge first = Qt::RightEdge);

// Moves `window` (a top-level window, shown or not) beside `main` on `main`'s screen, on the side
// `first` where it fits; its frame is taken to be as wide as the main window's.
void placeBeside(QWidget& window, const QWidget& main, Qt::Edge first = Qt::RightEdge);

// Keeps a window whose controls stand at fixed positions from being maximised or resized: its
// size is fixed at `size` and its title bar offers no maximise button.
void fixWindowSize(QWidget& window, QSize size);
