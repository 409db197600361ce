#include "shared/QtElements/WindowPlacement.h"

#include <algorithm>
#include <array>
#include <optional>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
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

bool clearOf(const QRect& box, const std::vector<QRect>& taken)
{
    return std::none_of(taken.begin(), taken.end(),
                        [&](const QRect& other) { return box.intersects(other); });
}

// The room on each side of `main` within `available`, in besidePosition's order.
std::array<QRect, 4> rooms(const QRect& main, const QRect& available)
{
    const QRect right(QPoint(main.right() + 1, available.top()), available.bottomRight());
    const QRect left(available.topLeft(), QPoint(main.left() - 1, available.bottom()));
    const QRect below(QPoint(available.left(), main.bottom() + 1), available.bottomRight());
    const QRect above(available.topLeft(), QPoint(available.right(), main.top() - 1));
    return {right, left, below, above};
}

constexpr int TitleStep = 30;  // about a title bar: a window moved by it leaves the other's title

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

QRect besideGeometry(const QRect& main, const QRect& keepClear, QSize outer, QSize minimum,
                     const QRect& available, const std::vector<QRect>& taken, Qt::Edge first)
{
    const std::array<QPoint, 4> sides{
        QPoint(main.right() + 1, main.top()), QPoint(main.left() - outer.width(), main.top()),
        QPoint(main.left(), main.bottom() + 1), QPoint(main.left(), main.top() - outer.height())};
    const std::array<Qt::Edge, 4> edges{Qt::RightEdge, Qt::LeftEdge, Qt::BottomEdge, Qt::TopEdge};
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < edges.size(); ++k)
        if (edges[k] == first)
            order.push_back(k);
    for (std::size_t k = 0; k < edges.size(); ++k)
        if (edges[k] != first)
            order.push_back(k);

    for (const std::size_t k : order)
        if (const QRect box(sides[k], outer); available.contains(box) && clearOf(box, taken))
            return box;
    if (minimum.width() < outer.width() || minimum.height() < outer.height()) {
        std::optional<QRect> best;
        const std::array<QRect, 4> room = rooms(main, available);
        for (const std::size_t k : order) {
            // Along the main window's edge as far as it fits, shrunk to the room on that side.
            QRect box = onScreen(QRect(sides[k], outer), available).intersected(room[k]);
            if (box.width() < minimum.width() || box.height() < minimum.height() ||
                box.intersects(keepClear) || !clearOf(box, taken))
                continue;
            if (!best || box.width() * box.height() > best->width() * best->height())
                best = box;
        }
        if (best)
            return *best;
    }
    for (const std::size_t k : order) {
        QRect box(sides[k], outer);
        if (!available.contains(box))
            continue;
        const auto cornerTaken = [&] {
            return std::any_of(taken.begin(), taken.end(), [&](const QRect& other) {
                return other.topLeft() == box.topLeft();
            });
        };
        while (cornerTaken() && available.contains(box.translated(TitleStep, TitleStep)))
            box.translate(TitleStep, TitleStep);
        if (!cornerTaken())
            return box;
    }
    return QRect(besidePosition(main, keepClear, outer, available, first), outer);
}

void placeBeside(QWidget& window, const QWidget& main, Qt::Edge first)
{
    // The window manager gives the windows of one program the same frame. The window's own frame
    // may not be known yet (it is not shown, or was shown a moment ago), so the main window's is
    // taken, and the window is placed by its client area, which its frame then surrounds.
    const QRect frame = main.frameGeometry();
    const QMargins margins = frameMargins(main);
    QRect keepClear(frame.topLeft(), QSize(frame.width(), margins.top()));
    if (const auto* mainWindow = qobject_cast<const QMainWindow*>(&main))
        if (const QMenuBar* bar = mainWindow->menuBar(); bar->isVisible())
            keepClear.setBottom(bar->mapToGlobal(QPoint(0, bar->height() - 1)).y());
    const QRect available = main.screen()->availableGeometry();
    std::vector<QRect> taken;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other != &main && other->isVisible() &&
            other->windowType() == Qt::Window)
            taken.push_back(other->frameGeometry());
    const QSize outer = window.size().grownBy(margins);
    // A text window (help) may shrink: it scrolls. Others keep the size they chose.
    const bool shrinks = qobject_cast<QAbstractScrollArea*>(&window) != nullptr;
    const QSize minimum = shrinks ? window.minimumSizeHint()
                                        .expandedTo(window.minimumSize())
                                        .expandedTo(QSize(240, 160))
                                        .grownBy(margins)
                                        .boundedTo(outer)
                                  : outer;
    const QRect placed = besideGeometry(frame, keepClear, outer, minimum, available, taken, first);
    window.setGeometry(placed.marginsRemoved(margins));
}

QMargins frameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void openBeside(QWidget& window, const QWidget& main, const std::function<void()>& open,
                Qt::Edge first)
{
    const bool wasHidden = !window.isVisible();
    if (wasHidden)
        placeBeside(window, main, first);
    const QSize before = window.size();
    open();
    // A window that sizes itself as it opens (the connections) is placed again at that size.
    if (wasHidden && window.isVisible() && window.size() != before)
        placeBeside(window, main, first);
    // A minimised window comes back as it was before.
    if (window.isVisible() && window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

void showBeside(QWidget& window, const QWidget& main, Qt::Edge first)
{
    openBeside(
        window, main, [&window] { window.show(); }, first);
}

void closeOnEscape(QWidget& window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

void fixWindowSize(QWidget& window, QSize size)
{
    window.setFixedSize(size);
    window.setWindowFlags((window.windowFlags() & ~Qt::WindowMaximizeButtonHint) |
                          Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    new StayUnmaximised(window);
}
