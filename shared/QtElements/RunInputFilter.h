#pragma once
// The application-wide event filter of a long run: it swallows mouse, keyboard, wheel, shortcut
// and close events so that the window keeps painting but takes no input, and notes an Escape
// key press instead of delivering it. Installed for as long as the object lives.
#include <QObject>

class RunInputFilter : public QObject {
public:
    RunInputFilter();
    ~RunInputFilter() override;

    // True once per Escape key press seen since the last call.
    bool takeEscape();
    // While paused (a modal message box of the run is open) every event passes.
    bool paused() const { return paused_; }
    void setPaused(bool on) { paused_ = on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool escape_ = false;
    bool paused_ = false;
};
