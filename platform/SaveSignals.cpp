#include "platform/SaveSignals.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace {

constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The temporary file's name, read by the handler: a signal handler can reach only static data.
// The flag says whether the name is complete; it is set after the name is written.
char temporaryName[PATH_MAX + 1];
std::atomic<bool> temporaryKept{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// Removes the temporary file, then ends the program with the signal's default action (the
// signal is blocked while the handler runs and arrives as it returns).
extern "C" void removeTemporaryAndEnd(int signal)
{
    const int savedErrno = errno;
    if (temporaryKept.load(std::memory_order_acquire))
        ::unlink(temporaryName);
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    ::sigemptyset(&defaultAction.sa_mask);
    ::sigaction(signal, &defaultAction, nullptr);
    ::raise(signal);
    errno = savedErrno;
}

sigset_t endingSignalSet()
{
    sigset_t set;
    ::sigemptyset(&set);
    for (const int signal : EndingSignals)
        ::sigaddset(&set, signal);
    return set;
}

}  // namespace

SaveSignals::SaveSignals()
{
    struct sigaction handler {};
    handler.sa_handler = removeTemporaryAndEnd;
    handler.sa_mask = endingSignalSet();
    for (std::size_t i = 0; i < std::size(EndingSignals); ++i) {
        ::sigaction(EndingSignals[i], nullptr, &oldEnding_[i]);
        // A signal the program ignores (nohup) or handles itself stays as it is.
        if (oldEnding_[i].sa_handler == SIG_DFL && (oldEnding_[i].sa_flags & SA_SIGINFO) == 0)
            ::sigaction(EndingSignals[i], &handler, nullptr);
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &oldSizeLimit_);
}

SaveSignals::~SaveSignals()
{
    {
        const HeldSignals held;
        removeOnSignal({});
    }
    for (std::size_t i = 0; i < std::size(EndingSignals); ++i)
        ::sigaction(EndingSignals[i], &oldEnding_[i], nullptr);
    ::sigaction(SIGXFSZ, &oldSizeLimit_, nullptr);
}

void SaveSignals::removeOnSignal(const std::string& temporary)
{
    temporaryKept.store(false, std::memory_order_release);
    if (temporary.empty() || temporary.size() >= sizeof temporaryName)
        return;
    std::memcpy(temporaryName, temporary.c_str(), temporary.size() + 1);
    temporaryKept.store(true, std::memory_order_release);
}

HeldSignals::HeldSignals()
{
    const sigset_t set = endingSignalSet();
    ::pthread_sigmask(SIG_BLOCK, &set, &old_);
}

HeldSignals::~HeldSignals()
{
    ::pthread_sigmask(SIG_SETMASK, &old_, nullptr);
}
