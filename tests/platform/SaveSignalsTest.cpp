// Saves ended by a signal or a file-size limit, each in a child process of its own.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/SystemFiles.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs `action` in a child process with the default signal actions; its wait status. The child
// exits with 0 when `action` returns true, with 1 otherwise.
template <typename Action>
int inChild(Action action)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // Handlers inherited from the test runner are reset, so that a signal ends the child by
        // its default action.
        for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGXFSZ})
            std::signal(signal, SIG_DFL);
        bool passed = false;
        try {
            passed = action();
        } catch (...) {
        }
        ::_exit(passed ? 0 : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    return status;
}

TEST(SaveSignals, AnEndingSignalMidSaveRemovesTheTemporaryAndEndsAsItWould)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const TempFolder folder;
        const std::string old(3000, 'o');
        const std::string name = folder.write("net.txt", old);
        const int status = inChild([&] {
            replaceFile(name, [&](const TextSink& put) {
                put(std::string(200000, 'n'));  // beyond the buffer: on the disk already
                ::raise(signal);
                put("never written");
            });
            // Reached only if the signal did not end the child, which then exits with 1.
            return false;
        });
        // The save must remove its temporary and then let the signal end the process. The wait
        // status therefore shows that signal rather than an exit.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        // Only the original file is left in the folder.
        EXPECT_EQ(folder.names(), std::vector<std::string>{"net.txt"});
        EXPECT_EQ(readWholeFile(name), old);
    }
}

TEST(SaveSignals, ASignalTheProgramIgnoresStaysIgnoredAndHandlersComeBackAfterASave)
{
    const TempFolder folder;
    const std::string name = folder.file("net.txt");
    const int status = inChild([&] {
        // Set before the save, so the save must find this setting and keep it.
        std::signal(SIGHUP, SIG_IGN);
        replaceFile(name, [](const TextSink& put) {
            put("a");
            ::raise(SIGHUP);
            put("b");
        });
        // Passing no new action only reads the handlers now in place.
        struct sigaction term {
        }, hangUp{}, sizeLimit{};
        ::sigaction(SIGTERM, nullptr, &term);
        ::sigaction(SIGHUP, nullptr, &hangUp);
        ::sigaction(SIGXFSZ, nullptr, &sizeLimit);
        // SIGTERM and SIGXFSZ must be back at the defaults that inChild set, and SIGHUP must still
        // be ignored.
        return term.sa_handler == SIG_DFL && hangUp.sa_handler == SIG_IGN &&
               sizeLimit.sa_handler == SIG_DFL;
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The ignored signal did not stop the save, so both pieces were written.
    EXPECT_EQ(readWholeFile(name), "ab");
}

TEST(SaveSignals, AFileSizeLimitFailsTheSaveLikeAFullDisk)
{
    const TempFolder folder;
    const std::string old(3000, 'o');
    const std::string name = folder.write("net.txt", old);
    const int status = inChild([&] {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered, to well under the 100000 bytes being saved.
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            // SIGXFSZ is at its default here, yet the child must not be ended: the save has to
            // throw FileError instead.
            replaceFile(name, std::string(100000, 'n'));
        } catch (const FileError& error) {
            return std::string(error.what()) ==
                   "Cannot write file \"" + name + "\": the file would be too large";
        }
        return false;
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(folder.names(), std::vector<std::string>{"net.txt"});
    EXPECT_EQ(readWholeFile(name), old);
}

}  // namespace
