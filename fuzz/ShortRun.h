#pragma once
// Keeps a fuzzed run short: a count field that holds a whole number above `most` is set to
// `most`. Any other text stays, for the program to refuse as it would.
#include <cstdint>

#include "shared/Logic/Elements.h"

namespace fuzz {

void capCount(Field& field, std::int32_t most);

}  // namespace fuzz
