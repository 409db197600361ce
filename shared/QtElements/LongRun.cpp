/*
 * Keeps at most one run current through the static current_, set by the constructor that starts a
 * run and cleared by that run's destructor. escapePressed and Pause reach the run only through
 * current_. Pause counts the boxes open inside one another, so the busy cursor and hint go at the
 * first box and come back after the last.
 */
#include "shared/QtElements/LongRun.h"

#include <QGuiApplication>
#include <QProgressBar>

#include "shared/QtElements/RunInputFilter.h"

LongRun* LongRun::current_ = nullptr;

LongRun::LongRun(QtDialogs& dialogs, QProgressBar* gauge) : dialogs_(dialogs)
{
    // A second run leaves filter_ null, so it converts to false, and its destructor, seeing
    // current_ != this, changes nothing.
    if (current_ != nullptr)
        return;
    filter_ = std::make_unique<RunInputFilter>();
    sinceEvents_.start();
    current_ = this;
    if (gauge != nullptr) {
        gauge_ = gauge;
        // The gauge's own format is kept so that showBusy(false) can put back the text without the
        // hint.
        gaugeFormat_ = gauge->format();
    }
    showBusy(true);
}

LongRun::~LongRun()
{
    if (current_ != this)
        return;
    current_ = nullptr;
    showBusy(false);
}

void LongRun::showBusy(bool busy)
{
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
    if (gauge_ != nullptr)
        gauge_->setFormat(busy
                              ? gaugeFormat_ + QStringLiteral("   ") + QString::fromUtf8(EscapeHint)
                              : gaugeFormat_);
}

bool LongRun::escapePressed(const QtDialogs& dialogs)
{
    LongRun* run = current_;
    if (run == nullptr || &run->dialogs_ != &dialogs)
        return false;
    // Events are processed at most every kEventIntervalMs, however often the run polls.
    if (run->sinceEvents_.elapsed() >= kEventIntervalMs) {
        QCoreApplication::processEvents();
        run->sinceEvents_.restart();
    }
    return run->filter_->takeEscape();
}

// A run cannot end while one of its message boxes is open (the box runs inside it), so the run
// outlives the pause.
LongRun::Pause::Pause() : run_(current_)
{
    if (run_ == nullptr)
        return;
    wasPaused_ = run_->filter_->paused();
    run_->filter_->setPaused(true);
    // Only the outermost box withdraws the cursor and hint; a nested box only adds to the count.
    if (run_->pauses_++ == 0)
        run_->showBusy(false);
}

LongRun::Pause::~Pause()
{
    if (run_ == nullptr)
        return;
    run_->filter_->setPaused(wasPaused_);
    if (--run_->pauses_ == 0)
        run_->showBusy(true);
}
