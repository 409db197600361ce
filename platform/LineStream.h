#pragma once
// A text file read line by line, so that a file of any size is read in the memory of its
// longest line. Lines end as splitLines ends them: at CR LF, a lone LF or a lone CR.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/SystemFiles.h"

class LineStream {
public:
    // FileError when the file cannot be opened or is neither a regular file nor a pipe.
    explicit LineStream(const std::string& name);

    // The next line without its line end; nullopt after the last. FileError on a read error.
    std::optional<std::string> next();

    // The bytes not yet read into a line, when the file's size is known (a regular file).
    std::optional<std::uint64_t> bytesLeft() const;

private:
    // Reads more of the file behind the text held; false at the end of the file.
    bool fill();

    InputFile file_;
    std::optional<std::uint64_t> size_;
    std::uint64_t consumed_ = 0;
    std::string buffer_;
    std::size_t at_ = 0;
    bool ended_ = false;
    bool afterCr_ = false;  // the last line ended with CR: a LF next belongs to it
};
