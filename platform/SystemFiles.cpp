#include "platform/SystemFiles.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"

namespace {

std::string inQuotes(const std::string& name)
{
    return "\"" + name + "\"";
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor_; }
    // Closes now and says whether the close succeeded (a write may fail only here).
    bool close()
    {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return ::close(descriptor) == 0;
    }

private:
    int descriptor_;
};

// The file a save replaces: a symbolic link's target, so the link stays a link.
std::string saveTarget(const std::string& name)
{
    std::error_code error;
    if (std::filesystem::is_symlink(name, error)) {
        const std::filesystem::path target = std::filesystem::canonical(name, error);
        if (!error)
            return target.string();
    }
    return name;
}

// The process's file mask as /proc tells it ("Umask:\t0022"); std::nullopt where it does not.
std::optional<mode_t> processMask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("Umask:")) {
            unsigned long mask = 0;
            const std::string_view digits = std::string_view(line).substr(6);
            const std::size_t start = digits.find_first_not_of(" \t");
            if (start == std::string_view::npos)
                return std::nullopt;
            const auto [end, error] =
                std::from_chars(digits.data() + start, digits.data() + digits.size(), mask, 8);
            if (error != std::errc{} || mask > 0777)
                return std::nullopt;
            return static_cast<mode_t>(mask);
        }
    return std::nullopt;
}

// The permissions of a new file: read and write for everyone, less the process's mask. The mask
// is read without being changed, as another thread may create a file meanwhile; only where /proc
// cannot tell it is it set and set back.
mode_t newFileMode()
{
    std::optional<mode_t> mask = processMask();
    if (!mask) {
        mask = ::umask(0);
        ::umask(*mask);
    }
    return static_cast<mode_t>(0666 & ~*mask);
}

// Writes, syncs and closes the temporary file: 0, or the error of the step that failed.
int fillTemporary(Descriptor& file, std::string_view text, mode_t mode)
{
    if (::fchmod(file.get(), mode) != 0)
        return errno;
    while (!text.empty()) {
        const ssize_t written = ::write(file.get(), text.data(), text.size());
        if (written < 0 && errno != EINTR)
            return errno;
        if (written > 0)
            text.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(file.get()) != 0)
        return errno;
    return file.close() ? 0 : errno;
}

// The reason a save failed: a missing or read-only folder named as such.
std::string saveErrorReason(int error)
{
    switch (error) {
    case ENOENT:
        return "the folder does not exist";
    case EACCES:
    case EPERM:
        return "the folder is read-only";
    default:
        return fileErrorReason(error);
    }
}

// Syncs the folder, so that the rename is on the disk too; a folder that cannot be synced
// leaves the save as it is.
void syncFolder(const std::filesystem::path& folder)
{
    const Descriptor descriptor(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.get() >= 0)
        ::fsync(descriptor.get());
}

// What a file that is not a regular one is: "a folder", "a device", ...
std::string kindName(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe (FIFO)";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a special file";
}

}  // namespace

std::optional<std::string> windowFileProblem(const std::string& name)
{
    struct stat status {};
    if (name.empty() || ::stat(name.c_str(), &status) != 0)
        return errno == ENOENT || name.empty() ? "no such file" : fileErrorReason(errno);
    if (S_ISDIR(status.st_mode))
        return "is a folder";
    if (!S_ISREG(status.st_mode))
        return "is " + kindName(status.st_mode) + ", not a regular file";
    if (::access(name.c_str(), R_OK) != 0)
        return fileErrorReason(errno);
    return std::nullopt;
}

std::string fileErrorReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "the disk is full";
    case EROFS:
        return "the disk is read-only";
    case EACCES:
    case EPERM:
        return "permission denied (the file or its folder is read-only)";
    case ENOENT:
        return "no such file or folder";
    case ENOTDIR:
        return "a part of the path is not a folder";
    case EISDIR:
        return "it is a folder";
    case EFBIG:
        return "the file would be too large";
    case ENAMETOOLONG:
        return "the name is too long";
    case EIO:
        return "the disk reported an input/output error";
    case EMFILE:
    case ENFILE:
        return "too many files are open";
    default:
        return std::strerror(error);
    }
}

InputFile::InputFile(const std::string& name, FileKinds kinds) : name_(name), descriptor_(-1)
{
    // A pipe opened without waiting reads as empty until its writer comes: only a read that
    // refuses pipes opens so, and then also a device cannot hold the open.
    const bool regularOnly = kinds == FileKinds::RegularOnly;
    const int descriptor =
        ::open(name.c_str(), O_RDONLY | O_CLOEXEC | (regularOnly ? O_NONBLOCK : 0));
    if (descriptor < 0)
        throw FileError("Cannot open file " + inQuotes(name) +
                        " for reading: " + fileErrorReason(errno));
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        throw FileError("Cannot read file " + inQuotes(name) + ": " + fileErrorReason(error));
    }
    const bool pipe = S_ISFIFO(status.st_mode);
    if (!S_ISREG(status.st_mode) && (regularOnly || !pipe)) {
        ::close(descriptor);
        throw FileError("Cannot read " + inQuotes(name) + ": it is " + kindName(status.st_mode) +
                        (regularOnly ? "; only a regular file is read here"
                                     : ", not a regular file or a pipe"));
    }
    if (regularOnly)
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    descriptor_ = descriptor;
}

InputFile::~InputFile()
{
    ::close(descriptor_);
}

std::size_t InputFile::read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t count = ::read(descriptor_, buffer, size);
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR)
            throw FileError("Cannot read file " + inQuotes(name_) + ": " + fileErrorReason(errno));
    }
}

std::string readWholeFile(const std::string& name, FileKinds kinds)
{
    InputFile file(name, kinds);
    std::string text;
    char buffer[65536];
    while (const std::size_t count = file.read(buffer, sizeof buffer))
        text.append(buffer, count);
    return text;
}

void replaceFile(const std::string& name, std::string_view text)
{
    const std::filesystem::path target = saveTarget(name);
    const auto fail = [&](const std::string& reason) {
        return FileError("Cannot write file " + inQuotes(name) + ": " + reason);
    };
    struct stat old {};
    const bool replaces = ::stat(target.c_str(), &old) == 0;
    if (replaces && S_ISDIR(old.st_mode))
        throw fail(fileErrorReason(EISDIR));
    if (replaces && ::access(target.c_str(), W_OK) != 0)
        throw fail("the file is read-only");
    const std::filesystem::path folder = target.parent_path();
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0)
        throw fail(saveErrorReason(errno));
    int error = fillTemporary(file, text, replaces ? (old.st_mode & 07777) : newFileMode());
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        throw fail(saveErrorReason(error));
    }
    syncFolder(folder);
}
