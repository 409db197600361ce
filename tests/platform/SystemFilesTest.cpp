#include "platform/SystemFiles.h"
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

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
                  "Cannot read \"" + special + "\": it is not a regular file");

    // A pipe is opened once and read to its end, as <(cat file) gives it.
    const std::string pipe = folder.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(inputFileProblem(pipe), std::nullopt);
    std::thread writer([&] { std::ofstream(pipe, std::ios::binary) << "through the pipe"; });
    EXPECT_EQ(readWholeFile(pipe), "through the pipe");
    writer.join();
}

TEST(InputFile, AReadErrorIsAFileError)
{
    // Reading this process's memory from its first page fails with an input/output error.
    EXPECT_EQ(fileErrorOf([] { readWholeFile("/proc/self/mem"); }),
              "Cannot read file \"/proc/self/mem\": the disk reported an input/output error");
}

}  // namespace
