#pragma once
// Files as the system gives them: a read opens a file once and takes only regular files and
// pipes, so a device cannot be read forever; a save replaces a file whole or not at all, so a
// full disk or a killed program never leaves half a file where the user's old one was.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The reason behind a failed system call on a file, in the user's words ("the disk is full").
std::string fileErrorReason(int error);

// What a read takes: a batch runner reads pipes such as <(cat file), waiting for their writer;
// a window never waits on a file, so it opens without waiting and takes regular files only.
enum class FileKinds { RegularAndPipes, RegularOnly };

// What keeps a window from reading `name`, said without opening it ("no such file", "is a
// folder", "is a named pipe (FIFO)", "is a device", the reason it cannot be read); nullopt for a
// readable regular file.
std::optional<std::string> windowFileProblem(const std::string& name);

// A regular file (or a pipe, when `kinds` takes them), open for reading until destroyed.
// FileError for anything else, saying what it is ("it is a device"), and for a file that cannot
// be opened or read, with the reason.
class InputFile {
public:
    explicit InputFile(const std::string& name, FileKinds kinds = FileKinds::RegularAndPipes);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Up to `size` bytes into `buffer`; 0 at the end of the file.
    std::size_t read(char* buffer, std::size_t size);
    const std::string& name() const { return name_; }
    // The file's size when it is a regular file; nullopt for a pipe.
    std::optional<std::uint64_t> size() const;

private:
    std::string name_;
    int descriptor_;
};

// The whole file as it stands.
std::string readWholeFile(const std::string& name, FileKinds kinds = FileKinds::RegularAndPipes);

// Receives a file's text piece by piece.
using TextSink = std::function<void(std::string_view)>;
// Passes a file's whole text, in order, to the sink it is given.
using TextWriter = std::function<void(const TextSink&)>;

// Writes the text to a temporary file in the target's folder, syncs it to the disk and renames
// it over `name`: the target then holds either its old content or the new one, never a part. The
// text goes through a small buffer, so a save of any size takes no more memory than its pieces.
// A replaced file keeps its permissions (and, for root, its owner and group); a new one gets the
// usual ones. Refused: a target that is not a regular file or a link to one, and a read-only
// file (for root too). FileError with the reason on any failure, after the temporary file is
// removed; SIGTERM, SIGINT or SIGHUP during the save remove it too (see SaveSignals).
void replaceFile(const std::string& name, const TextWriter& write);
void replaceFile(const std::string& name, std::string_view text);
