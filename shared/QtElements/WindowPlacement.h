#pragma once
// Where a program's further windows (graphs, formulas, help) open, and how a fixed-layout window
// keeps its size.
#include <functional>
#include <vector>

#include <QMargins>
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

// The frame for a window of outer size `outer` beside the main window, clear of the program's
// other open windows `taken` where it can be. Tried in turn: a side (as besidePosition orders
// them) where the window lies whole on the screen and clear of `taken`; for a window that may
// shrink to `minimum`, the side with the most room clear of the main window and of `taken`,
// the window shrunk to it; a side where it lies whole, moved down and right in steps of a
// title bar until its corner is not another window's; then as besidePosition places it.
QRect besideGeometry(const QRect& main, const QRect& keepClear, QSize outer, QSize minimum,
                     const QRect& available, const std::vector<QRect>& taken,
                     Qt::Edge first = Qt::RightEdge);

// Moves `window` (a top-level window, shown or not) beside `main` on `main`'s screen, on the side
// `first` where it fits, clear of the program's other open windows; its frame is taken to be as
// wide as the main window's. A text window (a scroll area, as help) may shrink to fit.
void placeBeside(QWidget& window, const QWidget& main, Qt::Edge first = Qt::RightEdge);

// Opens one of a program's further windows by `open` (which shows it, and may refuse to): a
// window that was hidden opens beside `main`; a minimised one is restored; the window comes to
// the front.
void openBeside(QWidget& window, const QWidget& main, const std::function<void()>& open,
                Qt::Edge first = Qt::RightEdge);
void showBeside(QWidget& window, const QWidget& main, Qt::Edge first = Qt::RightEdge);

// The title bar and borders around a top-level window's client area; none until the window
// manager has framed it.
QMargins frameMargins(const QWidget& window);

// Escape closes `window` (a help or graph window), as its close box does.
void closeOnEscape(QWidget& window);

// Keeps a window whose controls stand at fixed positions from being maximised or resized: its
// size is fixed at `size` and its title bar offers no maximise button.
void fixWindowSize(QWidget& window, QSize size);
