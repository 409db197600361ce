#pragma once
// Messages name a field, check box or memo by the caption the window shows beside it (the
// element's caption, from the window's table), written on one line.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Extended.h"
#include "shared/Logic/Elements.h"

namespace trelo {

// A caption on one line, as a message names it: "Tolerance of \rConvergence" reads "Tolerance of
// Convergence", "Number of Super-\rvised Data" reads "Number of Supervised Data".
std::string captionName(std::string_view caption);

// A field's value; a ConversionError names the field by its caption, or by `name`.
std::int32_t intField(const Field& field);
std::int32_t intField(const Field& field, std::string_view name);
Extended realField(const Field& field);
Extended realField(const Field& field, std::string_view name);

}  // namespace trelo
