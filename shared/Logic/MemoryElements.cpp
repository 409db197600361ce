/*
 * Gives the in-memory memo index checks that throw ListIndexError outside 0..count()-1.
 */
#include "shared/Logic/MemoryElements.h"

#include "platform/Errors.h"

namespace {

void checkIndex(int index, int count)
{
    // On an empty memo every index fails, since count is 0.
    if (index < 0 || index >= count)
        throw ListIndexError("List index out of bounds (" + std::to_string(index) +
                             "): the memo has " + std::to_string(count) + " lines");
}

}  // namespace

std::string MemoryMemo::line(int index) const
{
    checkIndex(index, count());
    return lines_[static_cast<std::size_t>(index)];
}

void MemoryMemo::setLine(int index, const std::string& text)
{
    checkIndex(index, count());
    lines_[static_cast<std::size_t>(index)] = text;
}
