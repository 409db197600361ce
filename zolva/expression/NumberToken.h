#pragma once
// The value of a number token: digits with at most one "." (either side may be empty, "." alone
// is 0), converted correctly rounded whatever the locale. Empty for any other text and for a
// value beyond Extended's range.
#include <optional>
#include <string_view>

#include "platform/Extended.h"

namespace zolva {

std::optional<Extended> numberTokenValue(std::string_view text);

}  // namespace zolva
