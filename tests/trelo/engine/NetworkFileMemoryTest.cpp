// A network file is written and read in a stream: a save or an open takes the memory of the
// tables and a line, not of the file's whole text (1.7 times the tables' size), nor of that
// text as a list of lines (as much again).
#include <gtest/gtest.h>

#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/support/TempFolder.h"
#include "trelo/engine/NetworkFile.h"

namespace trelo {

namespace {

// The process's address space now, in bytes.
std::uint64_t addressSpace()
{
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// A 600-600-1 network whose values need all their digits.
SavedNetwork wideNetwork()
{
    SavedNetwork saved{"0", "0.001", "10", "0.5", "0.5", "1", true, {}};
    Network& n = saved.network;
    n.NofIpNd = 601;
    n.NofHdNd = 601;
    n.NofOpNd = 1;
    n.MinX = n.MaxX = TNodeRow(600);
    n.MinY = n.MaxY = TNodeRow(1);
    n.WghtIH = n.AccIHTable = TWghtTable(601, 601);
    n.WghtHO = n.AccHOTable = TWghtTable(601, 1);
    for (int i = 1; i <= 601; ++i)
        for (int j = 1; j <= 601; ++j) {
            n.WghtIH[i][j] = 1.0L / (i * 601 + j);
            n.AccIHTable[i][j] = -n.WghtIH[i][j] / 3;
        }
    return saved;
}

// Runs `action` in a child process whose address space may grow by `bytes` at most; whether it
// returned true.
template <typename Action>
bool withinAddressSpace(std::uint64_t bytes, Action action)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{addressSpace() + bytes, RLIM_INFINITY};
        bool passed = false;
        try {
            passed = ::setrlimit(RLIMIT_AS, &limit) == 0 && action();
        } catch (...) {
        }
        ::_exit(passed ? 0 : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(TreloNetworkFile, SavesAndOpensWithinTheTablesMemory)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers reserve address space of their own";
#endif
    const TempFolder folder;
    const std::string name = folder.file("wide.txt");
    const SavedNetwork saved = wideNetwork();
    const std::uint64_t tables = std::uint64_t{2} * 602 * 602 * sizeof(Extended);  // 11.6 MB
    EXPECT_TRUE(withinAddressSpace(tables, [&] {
        writeNetworkFile(name, saved);
        return true;
    }));
    EXPECT_GT(std::filesystem::file_size(name), tables + tables / 2);  // the text alone
    EXPECT_TRUE(withinAddressSpace(2 * tables, [&] {
        const SavedNetwork opened = readNetworkFile(name);
        return opened.network.WghtIH == saved.network.WghtIH &&
               opened.network.AccIHTable == saved.network.AccIHTable &&
               opened.network.MinX.size() == saved.network.MinX.size();
    }));
}

// Through a pipe, whose size is not known, a table of many rows grows as its rows arrive.
TEST(TreloNetworkFile, OpensAManyRowedNetworkThroughAPipe)
{
    SavedNetwork saved{"0", "0.001", "10", "0.5", "0.5", "1", false, {}};
    Network& n = saved.network;
    n.NofIpNd = 3001;
    n.NofHdNd = 2;
    n.NofOpNd = 1;
    n.MinX = n.MaxX = TNodeRow(3000);
    n.MinY = n.MaxY = TNodeRow(1);
    n.WghtIH = n.AccIHTable = TWghtTable(3001, 2);
    n.WghtHO = n.AccHOTable = TWghtTable(2, 1);
    for (int i = 1; i <= 3001; ++i)
        n.WghtIH[i][1] = n.MaxX[std::min(i, 3000)] = i;
    const TempFolder folder;
    const std::string file = folder.file("net.txt");
    writeNetworkFile(file, saved);
    const std::string pipe = folder.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::thread writer([&] {
        std::ofstream(pipe, std::ios::binary) << std::ifstream(file, std::ios::binary).rdbuf();
    });
    const SavedNetwork opened = readNetworkFile(pipe);
    writer.join();
    EXPECT_EQ(opened.network.WghtIH, n.WghtIH);
    EXPECT_EQ(opened.network.MaxX, n.MaxX);
}

}  // namespace

}  // namespace trelo
