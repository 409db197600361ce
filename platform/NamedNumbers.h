#pragma once
// Conversions of a text that has a name for the user: a field's caption, or a file and line. A
// ConversionError then says where the text came from first:
// "Tolerance of Convergence: 'x' is not a valid floating point value".
#include <cstdint>
#include <string_view>

#include "platform/Extended.h"

std::int32_t textToInt(std::string_view text, std::string_view name);
Extended textToExtended(std::string_view text, std::string_view name);
