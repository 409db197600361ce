#include "shared/QtElements/MenuShortcuts.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

MenuShortcuts::MenuShortcuts(QWidget& window, QList<QAction*> items)
    : window_(window), items_(std::move(items))
{
    QCoreApplication::instance()->installEventFilter(this);
}

MenuShortcuts::~MenuShortcuts()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool MenuShortcuts::firesIn(const QAction& item, QObject* watched) const
{
    if (item.shortcutContext() == Qt::ApplicationShortcut)
        return true;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->window() == window_.window();
}

bool MenuShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* item : items_) {
        if (item->isEnabled() && item->shortcut() == pressed && firesIn(*item, watched)) {
            event->ignore();  // the field does not take the key: the shortcut fires
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
