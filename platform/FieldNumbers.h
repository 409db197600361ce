#pragma once
// A field's text as a number. A text that does not convert raises the conversion error with the
// field's caption in front: "Number of Genes (digits): '' is not a valid integer value".
#include <cstdint>
#include <string_view>

#include "platform/Elements.h"
#include "platform/Extended.h"

std::int32_t fieldToInt(const Field& field, std::string_view caption);
Extended fieldToExtended(const Field& field, std::string_view caption);
