#include "shared/QtElements/WindowPlacement.h"

#include <array>
#include <optional>

#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

namespace {

// The part of `box` that stays on the screen: moved inside `available` as far as it fits.
QRect onScreen(QRect box, const QRect& available)
{
    if (box.right() > available.right())
        box.moveRight(available.right());
    if (box.bottom() > available.bottom())
        box.moveBottom(available.bottom());
    if (box.left() < available.left())
        box.moveLeft(available.left());
    if (box.top() < available.top())
        box.moveTop(available.top());
    return box;
}

// Takes back a maximised state that a window manager or the platform sets on a fixed window all
// the same (a double click on the title bar, a keyboard command).
class StayUnmaximised : public QObject {
public:
    explicit StayUnmaximised(QWidget& window) : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->windowState() & Qt::WindowMaximized)
                window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
        }
        return QObject::eventFilter(watched, event);
    }
};

int overlapArea(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

}  // namespace

QPoint besidePosition(const QRect& main, const QRect& keepClear, QSize outer,
                      const QRect& available, Qt::Edge first)
{
    const std::array<QPoint, 4> sides{
        QPoint(main.right() + 1, main.top()), QPoint(main.left() - outer.width(), main.top()),
        QPoint(main.left(), main.bottom() + 1), QPoint(main.left(), main.top() - outer.height())};
    const std::array<Qt::Edge, 4> edges{Qt::RightEdge, Qt::LeftEdge, Qt::BottomEdge, Qt::TopEdge};
    for (std::size_t k = 0; k < sides.size(); ++k)
        if (edges[k] == first && available.contains(QRect(sides[k], outer)))
            return sides[k];
    for (const QPoint& side : sides) {
        const QRect box(side, outer);
        if (available.contains(box))
            return side;
    }
    std::optional<QRect> best;
    for (const QPoint& side : sides) {
        const QRect box = onScreen(QRect(side, outer), available);
        if (!box.intersects(keepClear) &&
            (!best || overlapArea(box, main) < overlapArea(*best, main)))
            best = box;
    }
    if (best)
        return best->topLeft();
    const QRect right = onScreen(QRect(sides[0], outer), available);
    return QPoint(right.left(), keepClear.bottom() + 1);
}

void placeBeside(QWidget& window, const QWidget& main, Qt::Edge first)
{
    // The window manager gives the windows of one program the same frame. The window's own frame
    // may not be known yet (it is not shown, or was shown a moment ago), so the main window's is
    // taken, and the window is placed by its client area, which its frame then surrounds.
    const QRect frame = main.frameGeometry();
    const QRect client = main.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    QRect keepClear(frame.topLeft(), QSize(frame.width(), margins.top()));
    if (const auto* mainWindow = qobject_cast<const QMainWindow*>(&main))
        if (const QMenuBar* bar = mainWindow->menuBar(); bar->isVisible())
            keepClear.setBottom(bar->mapToGlobal(QPoint(0, bar->height() - 1)).y());
    const QRect available = main.screen()->availableGeometry();
    const QPoint at =
        besidePosition(frame, keepClear, window.size().grownBy(margins), available, first);
    window.setGeometry(QRect(at + QPoint(margins.left(), margins.top()), window.size()));
}

void fixWindowSize(QWidget& window, QSize size)
{
    window.setFixedSize(size);
    window.setWindowFlags((window.windowFlags() & ~Qt::WindowMaximizeButtonHint) |
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    new StayUnmaximised(window);
}
