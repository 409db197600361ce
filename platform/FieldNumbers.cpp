/*
 * Converts a field's text with the plain conversions. converted catches only ConversionError and
 * throws a new one with the caption and ": " in front, so other errors pass through.
 */
#include "platform/FieldNumbers.h"

#include <string>

#include "platform/Errors.h"
#include "platform/NumberText.h"

namespace {

template <typename Convert>
auto converted(const Field& field, std::string_view caption, Convert convert)
{
    try {
        return convert(field.text());
    } catch (const ConversionError& error) {
        throw ConversionError(std::string(caption) + ": " + error.what());
    }
}

}  // namespace

std::int32_t fieldToInt(const Field& field, std::string_view caption)
{
    return converted(field, caption, [](const std::string& text) { return textToInt(text); });
}

Extended fieldToExtended(const Field& field, std::string_view caption)
{
    return converted(field, caption, [](const std::string& text) { return textToExtended(text); });
}
