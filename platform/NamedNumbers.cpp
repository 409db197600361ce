/*
 * Wraps the plain conversions with any name: named runs one and rethrows a ConversionError with
 * the name and ": " in front; other errors pass unchanged.
 */
#include "platform/NamedNumbers.h"

#include <string>

#include "platform/Errors.h"
#include "platform/NumberText.h"

namespace {

template <typename Convert>
auto named(std::string_view name, Convert&& convert)
{
    try {
        return convert();
    } catch (const ConversionError& error) {
        throw ConversionError(std::string(name) + ": " + error.what());
    }
}

}  // namespace

std::int32_t textToInt(std::string_view text, std::string_view name)
{
    return named(name, [&] { return textToInt(text); });
}

Extended textToExtended(std::string_view text, std::string_view name)
{
    return named(name, [&] { return textToExtended(text); });
}
