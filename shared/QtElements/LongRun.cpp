#include "shared/QtElements/LongRun.h"

#include <QGuiApplication>
#include <QProgressBar>

#include "shared/QtElements/RunInputFilter.h"

LongRun* LongRun::current_ = nullptr;

LongRun::LongRun(QtDialogs& dialogs, QProgressBar* gauge, QList<QKeySequence> watchKeys)
    : dialogs_(dialogs)
{
    if (current_ != nullptr)
        return;
    filter_ = std::make_unique<RunInputFilter>(std::move(watchKeys));
    sinceEvents_.start();
    current_ = this;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (gauge != nullptr) {
        gauge_ = gauge;
        gaugeFormat_ = gauge->format();
        gauge->setFormat(gaugeFormat_ + QStringLiteral("   ") + QString::fromUtf8(EscapeHint));
    }
}

LongRun::~LongRun()
{
    if (current_ != this)
        return;
    current_ = nullptr;
    QGuiApplication::restoreOverrideCursor();
    if (gauge_ != nullptr)
        gauge_->setFormat(gaugeFormat_);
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
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

LongRun::Pause::~Pause()
{
    if (filter_ == nullptr)
        return;
    filter_->setPaused(wasPaused_);
    QGuiApplication::restoreOverrideCursor();
}
