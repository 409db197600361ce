#pragma once
// A training or optimisation run that stays inside the click handler that started it. While a
// LongRun lives, an application-wide filter refuses all user input but Escape, and the
// escapePressed() of the dialogs it was made with lets the window repaint (it processes pending
// events at most every 30 ms) and reports whether Escape was pressed since the last poll. The
// program's windows show a busy cursor, and the run's gauge, where given, says "Press Esc to
// stop" beside its percentage; both are back as they were when the run ends.
//
// One run at a time: a LongRun made while another lives does not start and converts to false
// (timers and queued calls run inside the first run's event processing). A handler begins
//     LongRun run(dialogs);
//     if (!run)
//         return;
// Message boxes and questions of QtDialogs pause the filter while they are open, and the run's
// busy cursor and Escape hint are withdrawn meanwhile: the box is what the user answers, and
// Escape there answers the box. Both come back when the box closes and the run goes on.
#include <memory>

#include <QElapsedTimer>
#include <QString>

class QProgressBar;
class QtDialogs;
class RunInputFilter;

class LongRun {
public:
    static constexpr const char* EscapeHint = "Press Esc to stop";

    explicit LongRun(QtDialogs& dialogs, QProgressBar* gauge = nullptr);
    ~LongRun();
    LongRun(const LongRun&) = delete;
    LongRun& operator=(const LongRun&) = delete;

    explicit operator bool() const { return filter_ != nullptr; }
    static bool active() { return current_ != nullptr; }

    // The Escape poll of `dialogs`: false unless they belong to the active run.
    static bool escapePressed(const QtDialogs& dialogs);

    // Lets all input through to a modal box while it is open; does nothing outside a run.
    class Pause {
    public:
        Pause();
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        LongRun* run_ = nullptr;
        bool wasPaused_ = false;
    };

private:
    // Shows or withdraws the busy cursor and the gauge's Escape hint.
    void showBusy(bool busy);

    static constexpr qint64 kEventIntervalMs = 30;
    static LongRun* current_;

    const QtDialogs& dialogs_;
    std::unique_ptr<RunInputFilter> filter_;  // null when this run did not start
    QElapsedTimer sinceEvents_;
    QProgressBar* gauge_ = nullptr;  // the gauge that shows the hint, while this run lives
    QString gaugeFormat_;
    int pauses_ = 0;  // message boxes open, one inside the other
};
