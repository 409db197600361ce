#pragma once
// Conversions of a text that has a name for the user: a field's caption, or a file and line. A
// ConversionError then says where the text came from first:
// "Tolerance of Convergence: 'x' is not a valid floating point value".
#include <cstdint>
#include <string_view>

#include "platform/Elements.h"
#include "platform/Extended.h"

std::int32_t textToInt(std::string_view text, std::string_view name);
Extended textToExtended(std::string_view text, std::string_view name);

// A field's text, named by the field's caption.
inline std::int32_t fieldToInt(const Field& field, std::string_view caption)
{
    return textToInt(field.text(), caption);
}
inline Extended fieldToExtended(const Field& field, std::string_view caption)
{
    return textToExtended(field.text(), caption);
}
