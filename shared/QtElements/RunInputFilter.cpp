#include "shared/QtElements/RunInputFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcutEvent>

RunInputFilter::RunInputFilter(QList<QKeySequence> watchKeys) : watchKeys_(std::move(watchKeys))
{
    QCoreApplication::instance()->installEventFilter(this);
}

RunInputFilter::~RunInputFilter()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool RunInputFilter::takeEscape()
{
    const bool pressed = escape_;
    escape_ = false;
    return pressed;
}

bool RunInputFilter::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (paused_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            escape_ = true;
        return true;
    case QEvent::ShortcutOverride:
        // A watch key passes on, so that its shortcut fires. Any other is accepted: the key
        // counts as taken by the focus widget, so no shortcut fires and the key press itself
        // comes here (Escape included).
        if (watchKeys_.contains(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination())))
            return false;
        event->accept();
        return true;
    case QEvent::Shortcut:
        return !watchKeys_.contains(static_cast<QShortcutEvent*>(event)->key());
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}
