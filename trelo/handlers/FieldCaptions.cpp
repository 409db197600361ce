/*
 * Turns a field's caption into one-line text and reads a field's integer or real value under that
 * name.
 */
#include "trelo/handlers/FieldCaptions.h"

#include "platform/NamedNumbers.h"

namespace trelo {

std::string captionName(std::string_view caption)
{
    std::string name;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        // "Super-\rvised" loses both the hyphen and the line break, giving "Supervised".
        if (c == '-' && i + 1 < caption.size() && caption[i + 1] == '\r') {
            ++i;  // a word broken at the line end
        } else if (c == '\r' || c == ' ') {
            // Runs of spaces and line breaks collapse into one space, and leading ones are
            // dropped.
            if (!name.empty() && name.back() != ' ')
                name += ' ';
        } else {
            name += c;
        }
    }
    if (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

std::int32_t intField(const Field& field)
{
    // The caption becomes the name that a conversion error reports.
    return intField(field, captionName(field.caption()));
}

std::int32_t intField(const Field& field, std::string_view name)
{
    return textToInt(field.text(), name);
}

Extended realField(const Field& field)
{
    return realField(field, captionName(field.caption()));
}

Extended realField(const Field& field, std::string_view name)
{
    return textToExtended(field.text(), name);
}

}  // namespace trelo
