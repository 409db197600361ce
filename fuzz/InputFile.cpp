/*
 * Gives each fuzz input a file name: one scratch file, made on the first call, is truncated and
 * rewritten with the input's bytes on every call, and removed when its static is destroyed at
 * exit.
 */
#include "fuzz/InputFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace fuzz {

namespace {

class ScratchFile {
public:
    ScratchFile()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "trelo-zolva-fuzz-XXXXXX").string();
        // mkstemp fills in the XXXXXX and creates the file, which reserves the name; only the name
        // is kept.
        const int descriptor = ::mkstemp(pattern.data());
        if (descriptor < 0)
            throw std::runtime_error("cannot make a temporary file");
        ::close(descriptor);
        name_ = pattern;
    }
    ~ScratchFile() { std::filesystem::remove(name_); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace

const std::string& inputFile(const std::uint8_t* data, std::size_t size)
{
    // Made once per process, so the returned reference stays valid.
    static const ScratchFile file;
    std::ofstream out(file.name(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.name());
    return file.name();
}

}  // namespace fuzz
