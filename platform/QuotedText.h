#pragma once
// A double-quoted item inside a line of text, as comma text and table files write one.
#include <cstddef>
#include <string>
#include <string_view>

struct QuotedItem {
    std::string text;  // between the quotes, each "" read as one quote
    std::size_t end = 0;  // just past the closing quote, or the line's end when none closes it
};

// Reads the item whose opening quote stands at `open`. An unclosed quote runs to the line's end.
QuotedItem readQuoted(std::string_view line, std::size_t open);
