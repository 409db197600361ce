#include "platform/SystemFiles.h"
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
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
    EXPECT_EQ(folder.names(), std::vector<std::string>{"net.txt"});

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
    EXPECT_EQ(folder.names(), std::vector<std::string>{"net.txt"});

    EXPECT_EQ(fileErrorOf([&] { replaceFile(folder.file("no/x.txt"), "x"); }),
              "Cannot write file \"" + folder.file("no/x.txt") + "\": the folder does not exist");
    EXPECT_EQ(fileErrorOf([&] { replaceFile(folder.path().string(), "x"); }),
              "Cannot write file \"" + folder.path().string() + "\": it is a folder");
}

TEST(ReplaceFile, RefusesATargetThatIsNotARegularFileSayingWhatItIs)
{
    const TempFolder folder;
    const std::string fifo = folder.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A node of root's own in the scratch folder, so that a fault cannot replace /dev/null; for
    // another user a link to /dev/null, which that user cannot replace.
    const std::string device = folder.file("device");
    if (::geteuid() == 0)
        ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    else
        fs::create_symlink("/dev/null", device);
    fs::create_symlink("missing/net.txt", folder.file("dangling"));
    fs::create_symlink(fifo, folder.file("to-fifo"));
    fs::create_directory(folder.file("folder"));
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"fifo", "it is a pipe (FIFO), not a regular file"},
        {"to-fifo", "it is a pipe (FIFO), not a regular file"},
        {"device", "it is a device, not a regular file"},
        {"dangling", "it is a symbolic link to a file that does not exist"},
        {"folder", "it is a folder"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileErrorOf([&] { replaceFile(folder.file(c.name), "x"); }),
                  "Cannot write file \"" + folder.file(c.name) + "\": " + c.reason);
    // Each stays what it was, and no temporary is left.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_character_file(device));
    EXPECT_TRUE(fs::is_symlink(folder.file("dangling")));
    EXPECT_EQ(folder.names(),
              (std::vector<std::string>{"dangling", "device", "fifo", "folder", "to-fifo"}));
}

TEST(ReplaceFile, AReadOnlyFileIsRefusedAndAnotherUsersFileKeepsItsOwnerForRoot)
{
    const TempFolder folder;
    const std::string readOnly = folder.write("read-only.txt", "old");
    fs::permissions(readOnly,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(fileErrorOf([&] { replaceFile(readOnly, "new"); }),
              "Cannot write file \"" + readOnly + "\": the file is read-only");
    EXPECT_EQ(readWholeFile(readOnly), "old");

    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    const std::string owned = folder.write("owned.txt", "old");
    ASSERT_EQ(::chown(owned.c_str(), 65534, 65534), 0);
    replaceFile(owned, "new");
    struct stat status {};
    ASSERT_EQ(::stat(owned.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534U);
    EXPECT_EQ(status.st_gid, 65534U);
    EXPECT_EQ(readWholeFile(owned), "new");
}

TEST(ReplaceFile, SavesNamesUpToTheSystemsLimit)
{
    const TempFolder folder;
    for (const std::string& name :
         {std::string(250, 'a'), std::string(255, 'b'), std::string(252, 'c') + "\xc3\xa9"}) {
        replaceFile(folder.file(name), "saved");
        EXPECT_EQ(readWholeFile(folder.file(name)), "saved");
    }
    EXPECT_EQ(folder.names().size(), 3U);
}

TEST(ReplaceFile, ANoReplaceFolderSaysSoNotThatItIsReadOnly)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a file of another user in a folder with the sticky bit";
    // Another user may write the file and the folder but, the folder being sticky, not
    // replace the file: the rename fails with EPERM.
    const TempFolder folder;
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    const std::string sticky = folder.file("sticky");
    fs::create_directory(sticky);
    fs::permissions(sticky, fs::perms::all | fs::perms::sticky_bit);
    const std::string name = folder.write("sticky/net.txt", "old");
    fs::permissions(name, fs::perms::all);
    const pid_t child = ::fork();
    if (child == 0) {
        std::string message;
        if (::setgid(65534) == 0 && ::setuid(65534) == 0)
            try {
                replaceFile(name, "new");
            } catch (const FileError& error) {
                message = error.what();
            }
        ::_exit(message == "Cannot write file \"" + name +
                               "\": the folder does not allow the file to be replaced"
                    ? 0
                    : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readWholeFile(name), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(sticky), fs::directory_iterator()), 1);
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
