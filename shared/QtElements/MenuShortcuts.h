#pragma once
// Lets menu shortcuts take precedence over the editing keys of the focused field: a field offers
// to handle keys such as Ctrl+C itself (a ShortcutOverride event), which would keep the menu's
// shortcut from firing. This filter refuses that offer for every key that is the shortcut of an
// enabled menu item, in the fields of `window`, or in every window for an item whose shortcut
// context is the whole application.
#include <QList>
#include <QObject>

class QAction;
class QWidget;

class MenuShortcuts : public QObject {
    Q_OBJECT
public:
    // Filters the whole application while it lives.
    MenuShortcuts(QWidget& window, QList<QAction*> items);
    ~MenuShortcuts() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool firesIn(const QAction& item, QObject* watched) const;

    QWidget& window_;
    QList<QAction*> items_;
};
