#pragma once
// The unknowns list (row numbers 1 = X, 2 = Y, 3 = Z, 4 = U, 5 = V in ascending order, 0 for an
// unused entry) and the values list parallel to it.
#include <array>

#include "platform/Extended.h"

namespace zolva {

using UnknownsList = std::array<int, 5>;
using ValuesList = std::array<Extended, 5>;

}  // namespace zolva
