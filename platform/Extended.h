#pragma once
// The programs' real type: the 80-bit x87 extended-precision real.
#include <limits>

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the 80-bit x87 long double (64-bit mantissa)");
