#pragma once
// Blanks, in the two meanings the readers use: number texts and table cells know the space and
// the tab; comma text counts every code from 1 to 32 as a blank (NUL ends its line).
#include <string_view>

// A space or a tab.
constexpr bool isSpaceOrTab(char c)
{
    return c == ' ' || c == '\t';
}

// A space or a control code: 1 to 32.
constexpr bool isCommaTextBlank(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

// The text without the spaces and tabs at either end.
constexpr std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpaceOrTab(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpaceOrTab(text.back()))
        text.remove_suffix(1);
    return text;
}
