#include "platform/SystemFiles.h"
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/CommandLine.h"
#include "platform/Errors.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The message of the FileError that `action` raises; fails the test when it raises none.
template <typename Action>
std::string fileErrorOf(Action action)
{
    try {
        action();
    } catch (const FileError& error) {
        return error.what();
    }
    ADD_FAILURE() << "no FileError";
    return {};
}

// The names in the folder: a save leaves no temporary file behind.
std::vector<std::string> namesIn(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Files may grow to `bytes` while it lives, as on a disk that fills up; writes beyond fail.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int);
};

TEST(ReplaceFile, ReplacesTheWholeFileAndKeepsItsPermissions)
{
    const TempFolder folder;
    const std::string name = folder.write("net.txt", "old");
    fs::permissions(name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    replaceFile(name, "new text");
    EXPECT_EQ(readWholeFile(name), "new text");
    EXPECT_EQ(fs::status(name).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"net.txt"});

    // A link stays a link; its target takes the text.
    fs::create_symlink(name, folder.file("link.txt"));
    replaceFile(folder.file("link.txt"), "through the link");
    EXPECT_TRUE(fs::is_symlink(folder.file("link.txt")));
    EXPECT_EQ(readWholeFile(name), "through the link");
}

TEST(ReplaceFile, AFailedSaveKeepsTheOldFileByteForByte)
{
    const TempFolder folder;
    const std::string old(5000, 'o');
    const std::string name = folder.write("net.txt", old);
    std::string message;
    {
        const FileSizeLimit full(4096);
        message = fileErrorOf([&] { replaceFile(name, std::string(10000, 'n')); });
    }
    EXPECT_EQ(message, "Cannot write file \"" + name + "\": the file would be too large");
    EXPECT_EQ(readWholeFile(name), old);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"net.txt"});

    EXPECT_EQ(fileErrorOf([&] { replaceFile(folder.file("no/x.txt"), "x"); }),
              "Cannot write file \"" + folder.file("no/x.txt") + "\": the folder does not exist");
    EXPECT_EQ(fileErrorOf([&] { replaceFile(folder.path().string(), "x"); }),
              "Cannot write file \"" + folder.path().string() + "\": it is a folder");
}

TEST(InputFile, ReadsRegularFilesAndPipesOnly)
{
    const TempFolder folder;
    EXPECT_EQ(readWholeFile(folder.write("a.txt", "a\nb")), "a\nb");

    for (const std::string special : {"/dev/null", "/dev/zero"})
        EXPECT_EQ(fileErrorOf([&] { readWholeFile(special); }),
                  "Cannot read \"" + special + "\": it is a device, not a regular file or a pipe");

    // A pipe is opened once and read to its end, as <(cat file) gives it.
    const std::string pipe = folder.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(inputFileProblem(pipe), std::nullopt);
    std::thread writer([&] { std::ofstream(pipe, std::ios::binary) << "through the pipe"; });
    EXPECT_EQ(readWholeFile(pipe), "through the pipe");
    writer.join();
}

// A window's read never waits: a named pipe without a writer is refused at once, as is a device
// that would never end, and through a link too. Run in a child process that an alarm ends, so
// that a read that waits fails the test instead of holding it.
TEST(InputFile, AWindowsReadRefusesSpecialFilesWithoutWaiting)
{
    const TempFolder folder;
    const std::string pipe = folder.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink(pipe, folder.file("link"));
    for (const std::string& name : {pipe, folder.file("link")})
        EXPECT_EXIT(
            {
                ::alarm(10);
                std::cerr << fileErrorOf([&] { readWholeFile(name, FileKinds::RegularOnly); });
                std::exit(0);
            },
            testing::ExitedWithCode(0),
            "^Cannot read \"" + name +
                "\": it is a named pipe \\(FIFO\\); only a regular file is read here$");
    EXPECT_EQ(fileErrorOf([] { readWholeFile("/dev/zero", FileKinds::RegularOnly); }),
              "Cannot read \"/dev/zero\": it is a device; only a regular file is read here");
    EXPECT_EQ(readWholeFile(folder.write("a.txt", "a\nb"), FileKinds::RegularOnly), "a\nb");
}

// What a window says of a name it will not read, found without opening it.
TEST(InputFile, WindowFileProblemSaysWhatTheFileIs)
{
    const TempFolder folder;
    const std::string pipe = folder.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string file = folder.write("a.txt", "a");
    fs::create_symlink(file, folder.file("to-file"));
    fs::create_symlink(pipe, folder.file("to-pipe"));
    fs::create_symlink(folder.file("gone"), folder.file("dangling"));
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {file, std::nullopt},
        {folder.file("to-file"), std::nullopt},
        {pipe, "is a named pipe (FIFO), not a regular file"},
        {folder.file("to-pipe"), "is a named pipe (FIFO), not a regular file"},
        {"/dev/zero", "is a device, not a regular file"},
        {folder.path().string(), "is a folder"},
        {folder.file("missing"), "no such file"},
        {folder.file("dangling"), "no such file"},
        {"", "no such file"},
        {file + "/x", "a part of the path is not a folder"},
    };
    for (const auto& [name, problem] : cases)
        EXPECT_EQ(windowFileProblem(name), problem) << name;
}

// A new file's permissions follow the process's mask, which the save reads without changing.
TEST(ReplaceFile, ANewFileFollowsTheMaskLeftAsItWas)
{
    EXPECT_EXIT(
        {
            const TempFolder folder;
            ::umask(027);
            replaceFile(folder.file("new.txt"), "x");
            const bool mode =
                fs::status(folder.file("new.txt")).permissions() ==
                (fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
            std::exit(mode && ::umask(0) == 027 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(InputFile, AReadErrorIsAFileError)
{
    // Reading this process's memory from its first page fails with an input/output error.
    EXPECT_EQ(fileErrorOf([] { readWholeFile("/proc/self/mem"); }),
              "Cannot read file \"/proc/self/mem\": the disk reported an input/output error");
}

}  // namespace
