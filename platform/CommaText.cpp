/*
 * Splits and joins comma-text lines. The splitter walks the line once, reading a quoted item
 * through readQuoted or a bare item up to a comma or a code 0 to 32, then skips blanks and at most
 * one comma. The joiner quotes any item holding a byte that would end or start a bare item.
 */
#include "platform/CommaText.h"

#include "platform/Blanks.h"
#include "platform/QuotedText.h"

namespace {

bool isSeparatorOrControl(char c)  // codes 0 to 32
{
    return static_cast<unsigned char>(c) <= 32;
}

}  // namespace

std::vector<std::string> splitCommaText(std::string_view line)
{
    std::vector<std::string> items;
    line = line.substr(0, line.find('\0'));  // a NUL character ends the line
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n && isCommaTextBlank(line[i]))
        ++i;
    while (i < n) {
        std::string item;
        if (line[i] == '"') {
            QuotedItem quoted = readQuoted(line, i);
            item = std::move(quoted.text);
            i = quoted.end;
        } else {
            while (i < n && line[i] != ',' && !isSeparatorOrControl(line[i]))
                item += line[i++];
        }
        items.push_back(std::move(item));
        while (i < n && isCommaTextBlank(line[i]))
            ++i;
        if (i < n && line[i] == ',') {
            // Only a comma that is the line's last byte adds an empty item here: "a," gives "a"
            // and "". Between two commas, the next pass reads nothing before the second comma and
            // pushes the empty item.
            if (i + 1 == n)
                items.emplace_back();
            ++i;
            while (i < n && isCommaTextBlank(line[i]))
                ++i;
        }
    }
    return items;
}

std::string joinCommaText(const std::vector<std::string>& items)
{
    // Without the quotes, one empty item would join to an empty line, which splits back to no
    // items.
    if (items.size() == 1 && items[0].empty())
        return "\"\"";
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0)
            text += ',';
        const std::string& item = items[k];
        bool quote = false;
        for (const char c : item)
            quote = quote || isSeparatorOrControl(c) || c == ',' || c == '"';
        if (!quote) {
            text += item;
            continue;
        }
        text += '"';
        for (const char c : item) {
            if (c == '"')
                text += '"';
            text += c;
        }
        text += '"';
    }
    return text;
}
