#include "platform/SystemFiles.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>

#include "platform/Errors.h"
#include "platform/SaveSignals.h"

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

// Why a save refuses the file it would replace, if it does: anything but a missing file, a
// regular file or a link to one. A device or a pipe would otherwise be replaced by a regular file
// (when the folder allows it, as /dev does for root).
std::optional<std::string> notAFile(const std::string& name)
{
    struct stat link {};
    if (::lstat(name.c_str(), &link) != 0)
        return std::nullopt;
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0)
        return S_ISLNK(link.st_mode) ? std::optional<std::string>("it is a symbolic link to a "
                                                                  "file that does not exist")
                                     : std::nullopt;
    if (S_ISREG(status.st_mode))
        return std::nullopt;
    if (S_ISDIR(status.st_mode))
        return fileErrorReason(EISDIR);
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return "it is a device, not a regular file";
    if (S_ISFIFO(status.st_mode))
        return "it is a pipe (FIFO), not a regular file";
    if (S_ISSOCK(status.st_mode))
        return "it is a socket, not a regular file";
    return "it is not a regular file";
}

// ".NAME.XXXXXX" beside the target, for mkostemp. A name near the system's limit is shortened
// (at a character's first byte) so that the temporary name fits too.
std::string temporaryPattern(const std::filesystem::path& target)
{
    constexpr std::size_t Added = std::char_traits<char>::length("..XXXXXX");
    std::string name = target.filename().string();
    if (name.size() + Added > NAME_MAX) {
        std::size_t size = NAME_MAX - Added;
        while (size > 0 && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80)
            --size;
        name.resize(size);
    }
    return (target.parent_path() / ("." + name + ".XXXXXX")).string();
}

// The step of a save that failed, which decides how its error reads.
enum class SaveStep { Create, Permissions, Write, Replace };

// The reason a save failed, in the user's words, for the step that failed.
std::string saveErrorReason(SaveStep step, int error)
{
    switch (error) {
    case ENOENT:
        return "the folder does not exist";
    case EACCES:
    case EPERM:
        if (step == SaveStep::Permissions)
            return "the disk does not allow the file's permissions to be set";
        if (step == SaveStep::Replace)
            return "the folder does not allow the file to be replaced";
        return "the folder is read-only";
    case EXDEV:
        return "the file is mounted from another place and cannot be replaced";
    case EBUSY:
    case ETXTBSY:
        return "the file is in use";
    case ELOOP:
        return "the path has too many symbolic links";
    case EINVAL:
    case ENOTSUP:
        return "the disk does not support this save";
    case EMLINK:
        return "the folder holds too many files";
    default:
        return fileErrorReason(error);
    }
}

// The temporary file, written through a buffer: a save of any size needs only the buffer.
class TemporaryWriter {
public:
    explicit TemporaryWriter(int descriptor) : descriptor_(descriptor) { buffer_.reserve(Size); }

    void put(std::string_view text)
    {
        if (buffer_.size() + text.size() > Size)
            flush();
        if (text.size() >= Size)
            writeAll(text);
        else
            buffer_.append(text);
    }
    // Writes what is buffered; 0, or the error of the first write that failed.
    int flush()
    {
        writeAll(buffer_);
        buffer_.clear();
        return error_;
    }

private:
    static constexpr std::size_t Size = 1 << 16;

    void writeAll(std::string_view text)
    {
        while (error_ == 0 && !text.empty()) {
            const ssize_t written = ::write(descriptor_, text.data(), text.size());
            if (written < 0 && errno != EINTR)
                error_ = errno;
            if (written > 0)
                text.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    int descriptor_;
    std::string buffer_;
    int error_ = 0;
};

// Gives the temporary file the old file's owner, group and permissions (or a new file's), then
// its text, and syncs and closes it: 0, or the step that failed and its error.
std::pair<SaveStep, int> fillTemporary(Descriptor& file, const TextWriter& write,
                                       const struct stat* old)
{
    // Owner first: a change of owner clears the set-user-ID bits that the mode then restores.
    // Only root may give a file away; another user's save belongs to that user, as a new file.
    if (old != nullptr && (old->st_uid != ::geteuid() || old->st_gid != ::getegid()))
        static_cast<void>(::fchown(file.get(), old->st_uid, old->st_gid));
    if (::fchmod(file.get(), old != nullptr ? (old->st_mode & 07777) : newFileMode()) != 0)
        return {SaveStep::Permissions, errno};
    TemporaryWriter writer(file.get());
    write([&](std::string_view text) { writer.put(text); });
    if (const int error = writer.flush())
        return {SaveStep::Write, error};
    if (::fsync(file.get()) != 0)
        return {SaveStep::Write, errno};
    return {SaveStep::Write, file.close() ? 0 : errno};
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

std::optional<std::uint64_t> InputFile::size() const
{
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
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

void replaceFile(const std::string& name, const TextWriter& write)
{
    const auto fail = [&](const std::string& reason) {
        return FileError("Cannot write file " + inQuotes(name) + ": " + reason);
    };
    if (const auto refused = notAFile(name))
        throw fail(*refused);
    const std::filesystem::path target = saveTarget(name);
    struct stat old {};
    const bool replaces = ::stat(target.c_str(), &old) == 0;
    // Root may write any file: a file that nobody may write is read-only for root's saves too.
    if (replaces && ((old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
        throw fail("the file is read-only");
    const std::filesystem::path folder = target.parent_path();
    SaveSignals signals;
    std::string temporary = temporaryPattern(target);
    std::optional<Descriptor> file;
    {
        const HeldSignals held;
        file.emplace(::mkostemp(temporary.data(), O_CLOEXEC));
        if (file->get() < 0)
            throw fail(saveErrorReason(SaveStep::Create, errno));
        signals.removeOnSignal(temporary);
    }
    auto [step, error] = fillTemporary(*file, write, replaces ? &old : nullptr);
    {
        const HeldSignals held;
        if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
            std::tie(step, error) = std::pair(SaveStep::Replace, errno);
        if (error != 0)
            ::unlink(temporary.c_str());
        signals.removeOnSignal({});
    }
    if (error != 0)
        throw fail(saveErrorReason(step, error));
    syncFolder(folder);
}

void replaceFile(const std::string& name, std::string_view text)
{
    replaceFile(name, [&](const TextSink& put) { put(text); });
}
