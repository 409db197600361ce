/*
 * Reads lines through a buffer: next searches from the read position for CR or LF and, when none
 * is there, calls fill for another chunk of up to 64 KiB. consumed_ counts each byte passed, line
 * ends included, so bytesLeft can subtract it from the size.
 */
#include "platform/LineStream.h"

LineStream::LineStream(const std::string& name) : file_(name), size_(file_.size())
{}

bool LineStream::fill()
{
    if (ended_)
        return false;
    // Dropping the text already returned keeps the buffer from growing past the unread part.
    buffer_.erase(0, at_);
    at_ = 0;
    char chunk[65536];
    const std::size_t count = file_.read(chunk, sizeof chunk);
    buffer_.append(chunk, count);
    ended_ = count == 0;
    return !ended_;
}

std::optional<std::string> LineStream::next()
{
    // A CR at the very end of the buffer needs a fill before its LF can be seen and skipped.
    if (afterCr_) {
        if (at_ == buffer_.size())
            fill();
        if (at_ < buffer_.size() && buffer_[at_] == '\n') {
            ++at_;
            ++consumed_;
        }
        afterCr_ = false;
    }
    std::size_t searched = at_;
    for (;;) {
        const std::size_t end = buffer_.find_first_of("\r\n", searched);
        if (end != std::string::npos) {
            std::string line = buffer_.substr(at_, end - at_);
            afterCr_ = buffer_[end] == '\r';
            consumed_ += end + 1 - at_;
            at_ = end + 1;
            return line;
        }
        // The search offset is kept relative to at_, since fill moves the unread text to the front
        // of the buffer.
        searched = buffer_.size() - at_;
        if (!fill()) {
            if (at_ == buffer_.size())
                return std::nullopt;
            std::string line = buffer_.substr(at_);
            consumed_ += line.size();
            at_ = buffer_.size();
            return line;
        }
        searched += at_;
    }
}

std::optional<std::uint64_t> LineStream::bytesLeft() const
{
    if (!size_)
        return std::nullopt;
    return *size_ > consumed_ ? *size_ - consumed_ : 0;
}
