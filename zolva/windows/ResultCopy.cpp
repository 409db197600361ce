/*
 * Gives one result field its own Copy key. On ShortcutOverride it accepts the key so that no menu
 * shortcut fires. On KeyPress it puts the function's text on the clipboard, unless that text is
 * empty.
 */
#include "zolva/windows/ResultCopy.h"

#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

namespace zolva {

ResultCopy::ResultCopy(QLineEdit& field, std::function<QString()> text)
    : QObject(&field), text_(std::move(text))
{
    field.installEventFilter(this);
}

bool ResultCopy::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (!key || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();  // the field takes the key: no menu item fires
    } else if (const QString text = text_(); !text.isEmpty()) {
        QApplication::clipboard()->setText(text);
    }
    // Both events are consumed, so the field's own copy of its selected text never runs.
    return true;
}

}  // namespace zolva
