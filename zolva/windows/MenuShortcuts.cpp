/*
 * Lets menu shortcuts win over the focused widget's own keys. The constructor sets each given
 * action to application-wide context and installs itself as a filter on the whole application. It
 * declines any ShortcutOverride whose key is an enabled action's shortcut, and removes itself when
 * destroyed.
 */
#include "MenuShortcuts.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

MenuShortcuts::MenuShortcuts(QList<QAction*> items, QObject* parent)
    : QObject(parent), items_(std::move(items))
{
    for (QAction* item : items_)
        item->setShortcutContext(Qt::ApplicationShortcut);
    QCoreApplication::instance()->installEventFilter(this);
}

MenuShortcuts::~MenuShortcuts()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool MenuShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* item : items_) {
        // A disabled item's key is left to the focused widget, so that widget handles the key as
        // usual.
        if (item->isEnabled() && item->shortcut() == pressed) {
            event->ignore();  // the field does not take the key: the shortcut fires
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
