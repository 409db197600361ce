/*
 * Reads one double-quoted item, one character at a time, starting just past its opening quote.
 */
#include "platform/QuotedText.h"

QuotedItem readQuoted(std::string_view line, std::size_t open)
{
    QuotedItem item;
    std::size_t i = open + 1;
    while (i < line.size()) {
        if (line[i] != '"') {
            item.text += line[i++];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            // A doubled quote inside the item stands for one quote, and both characters are
            // consumed.
            item.text += '"';
            i += 2;
        } else {
            // A lone quote closes the item, and the end is set past it.
            ++i;
            break;
        }
    }
    item.end = i;
    return item;
}
