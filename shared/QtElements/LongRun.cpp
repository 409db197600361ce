#include "shared/QtElements/LongRun.h"

#include <QCoreApplication>

#include "shared/QtElements/RunInputFilter.h"

LongRun* LongRun::current_ = nullptr;

LongRun::LongRun(QtDialogs& dialogs) : dialogs_(dialogs)
{
    if (current_ != nullptr)
        return;
    filter_ = std::make_unique<RunInputFilter>();
    sinceEvents_.start();
    current_ = this;
}

LongRun::~LongRun()
{
    if (current_ == this)
        current_ = nullptr;
}

bool LongRun::escapePressed(const QtDialogs& dialogs)
{
    LongRun* run = current_;
    if (run == nullptr || &run->dialogs_ != &dialogs)
        return false;
    if (run->sinceEvents_.elapsed() >= kEventIntervalMs) {
        QCoreApplication::processEvents();
        run->sinceEvents_.restart();
    }
    return run->filter_->takeEscape();
}

// A run cannot end while one of its message boxes is open (the box runs inside it), so the
// filter outlives the pause.
LongRun::Pause::Pause()
{
    if (current_ == nullptr)
        return;
    filter_ = current_->filter_.get();
    wasPaused_ = filter_->paused();
    filter_->setPaused(true);
}

LongRun::Pause::~Pause()
{
    if (filter_ != nullptr)
        filter_->setPaused(wasPaused_);
}
