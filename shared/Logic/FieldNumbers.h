#pragma once
// A field's text as a number, named by the field's caption in a ConversionError.
#include <cstdint>
#include <string_view>

#include "platform/NamedNumbers.h"
#include "shared/Logic/Elements.h"

inline std::int32_t fieldToInt(const Field& field, std::string_view caption)
{
    return textToInt(field.text(), caption);
}
inline Extended fieldToExtended(const Field& field, std::string_view caption)
{
    return textToExtended(field.text(), caption);
}
