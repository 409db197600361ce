#pragma once
// Lets menu shortcuts take precedence over the editing keys of the focused field: a field offers
// to handle keys such as Ctrl+C itself (a ShortcutOverride event), which would keep the menu's
// shortcut from firing. This filter refuses that offer for every key that is the shortcut of one
// of the given menu items.
#include <QList>
#include <QObject>

class QAction;

class MenuShortcuts : public QObject {
    Q_OBJECT
public:
    // Filters the whole application while it lives.
    explicit MenuShortcuts(QList<QAction*> items, QObject* parent = nullptr);
    ~MenuShortcuts() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QAction*> items_;
};
