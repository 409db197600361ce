#pragma once
// The keys of a window's menu. A field offers to handle keys such as Ctrl+C itself (a
// ShortcutOverride event), which would keep the menu's shortcut from firing: this filter refuses
// that offer for every key that is the shortcut of an enabled menu item, in the fields of
// `window`, or in every window for an item whose shortcut context is the whole application.
// It also keeps Alt+letter from typing into any field of the program (a letter that is no
// menu's mnemonic does nothing), and F10 opens the first menu of `window`'s menu bar.
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

class MenuShortcuts : public QObject {
    Q_OBJECT
public:
    // Filters the whole application while it lives.
    MenuShortcuts(QWidget& window, QList<QAction*> items);
    ~MenuShortcuts() override;

    // Leaves `key` to `widget`, which handles it itself (a result field's Ctrl+C copies).
    void leaveKeyTo(QWidget& widget, const QKeySequence& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool firesIn(const QAction& item, QObject* watched) const;
    void openFirstMenu();

    QWidget& window_;
    QList<QAction*> items_;
    QList<QPair<QPointer<QWidget>, QKeySequence>> left_;  // keys left to a widget
};
