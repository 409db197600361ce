#pragma once
// Signals during a save. A save's temporary file would stay beside its target when the program
// is ended by SIGTERM, SIGINT or SIGHUP mid-save: while a SaveSignals lives, those signals first
// remove the temporary file it names, then end the program as they would have. SIGXFSZ (a write
// beyond `ulimit -f`) is ignored meanwhile, so that the write fails with EFBIG and the save
// reports "the file would be too large" instead of the program being killed.
#include <csignal>
#include <string>

class SaveSignals {
public:
    SaveSignals();
    ~SaveSignals();
    SaveSignals(const SaveSignals&) = delete;
    SaveSignals& operator=(const SaveSignals&) = delete;

    // The temporary file that an ending signal removes; empty: none. Called while the signals
    // are held back (see HeldSignals), so that no signal falls between the file's creation or
    // rename and this call.
    void removeOnSignal(const std::string& temporary);

private:
    struct sigaction oldEnding_[3]{};
    struct sigaction oldSizeLimit_ {};
};

// Holds back SIGTERM, SIGINT and SIGHUP in this thread while it lives; they arrive afterwards.
class HeldSignals {
public:
    HeldSignals();
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

private:
    sigset_t old_{};
};
