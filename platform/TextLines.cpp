/*
 * Converts between text and lists of lines, and reads and writes text files through the platform's
 * whole-file calls. Reading splits whatever readWholeFile returns; writing hands the text to
 * replaceFile unchanged.
 */
#include "platform/TextLines.h"

#include <filesystem>

#include "platform/SystemFiles.h"

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        // A line end closes the line begun at `start`: for "a\r\nb" the CR at 1 gives "a", the LF
        // at 2 is skipped, start becomes 3, and "b" is taken after the loop.
        lines.emplace_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Only a tail without a line end adds a last line, so "a\n" leaves start at 2, the size, and
    // yields one line.
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += lines[i];
    }
    return text;
}

int countNonEmptyLines(const std::vector<std::string>& lines)
{
    int count = 0;
    for (const auto& line : lines)
        count += line.empty() ? 0 : 1;
    return count;
}

bool fileExists(const std::string& name)
{
    std::error_code error;
    // The error_code overload makes a missing or unreadable path give false instead of throwing.
    return !name.empty() && std::filesystem::is_regular_file(name, error);
}

std::vector<std::string> readTextFileLines(const std::string& name)
{
    return splitLines(readWholeFile(name));
}

void writeTextFile(const std::string& name, std::string_view text)
{
    replaceFile(name, text);
}
