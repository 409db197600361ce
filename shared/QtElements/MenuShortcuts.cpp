/*
 * Installs itself as an application-wide event filter while it lives, so it sees the key events of
 * every widget before they are delivered. A key press that would type Alt+letter into a text field
 * is dropped. A ShortcutOverride for the shortcut of an enabled item is refused unless leaveKeyTo
 * left that key to the watched widget, and refusing it lets the item's shortcut fire. An F10
 * shortcut on the window opens the first usable menu.
 */
#include "shared/QtElements/MenuShortcuts.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QWidget>

namespace {

// A key press that would type its text into a field although Alt is held: Qt's fields take
// Alt+letter as text. Ctrl+Alt stays alone, since some keyboards type characters with it.
bool typesWithAlt(QObject* watched, const QKeyEvent& key)
{
    const Qt::KeyboardModifiers mods = key.modifiers();
    // Example: Alt+A with text "a" in a QLineEdit is swallowed. Ctrl+Alt+A, or an Alt key that
    // yields no printable text, returns false and reaches the field.
    if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::MetaModifier)) ||
        key.text().isEmpty() || !key.text().at(0).isPrint())
        return false;
    return qobject_cast<QLineEdit*>(watched) || qobject_cast<QPlainTextEdit*>(watched) ||
           qobject_cast<QTextEdit*>(watched);
}

}  // namespace

MenuShortcuts::MenuShortcuts(QWidget& window, QList<QAction*> items)
    : window_(window), items_(std::move(items))
{
    QCoreApplication::instance()->installEventFilter(this);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window_);
    connect(f10, &QShortcut::activated, this, &MenuShortcuts::openFirstMenu);
}

MenuShortcuts::~MenuShortcuts()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void MenuShortcuts::leaveKeyTo(QWidget& widget, const QKeySequence& key)
{
    left_.append({QPointer<QWidget>(&widget), key});
}

void MenuShortcuts::openFirstMenu()
{
    // Only a menu bar that is a direct child of the window counts; without one F10 does nothing.
    auto* bar = window_.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (bar == nullptr)
        return;
    for (QAction* item : bar->actions()) {
        // Hidden items, disabled items and separators are skipped, so F10 activates the first menu
        // the user can open.
        if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
            bar->setActiveAction(item);
            return;
        }
    }
}

bool MenuShortcuts::firesIn(const QAction& item, QObject* watched) const
{
    if (item.shortcutContext() == Qt::ApplicationShortcut)
        return true;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    // A window-wide item fires only when the key went to a widget of the same top-level window; a
    // watched object that is not a widget never matches.
    return widget && widget->window() == window_.window();
}

bool MenuShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && typesWithAlt(watched, *static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    // A key left to this very widget keeps its ShortcutOverride, so the widget handles the key
    // itself. A deleted widget's QPointer is null and matches nothing.
    for (const auto& [widget, left] : left_)
        if (widget == watched && left == pressed)
            return QObject::eventFilter(watched, event);
    for (const QAction* item : items_) {
        if (item->isEnabled() && item->shortcut() == pressed && firesIn(*item, watched)) {
            event->ignore();  // the field does not take the key: the shortcut fires
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
