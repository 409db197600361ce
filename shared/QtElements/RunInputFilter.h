#pragma once
// The application-wide event filter of a long run: it swallows mouse, keyboard, wheel, shortcut
// and close events so that the window keeps painting but takes no input, and notes an Escape
// key press instead of delivering it. The shortcuts `watchKeys` (the menu keys that open a window
// to watch the run) get through, and nothing else. Installed for as long as the object lives.
#include <QKeySequence>
#include <QList>
#include <QObject>

class RunInputFilter : public QObject {
public:
    explicit RunInputFilter(QList<QKeySequence> watchKeys = {});
    ~RunInputFilter() override;

    // True once per Escape key press seen since the last call.
    bool takeEscape();
    // While paused (a modal message box of the run is open) every event passes.
    bool paused() const { return paused_; }
    void setPaused(bool on) { paused_ = on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QKeySequence> watchKeys_;
    bool escape_ = false;
    bool paused_ = false;
};
