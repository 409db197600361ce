#pragma once
// Raising floating-point faults where they happen, instead of letting NaN or infinity through.
// Callers check results (after a division, an exponential, a pass over a table), not flags.
#include <cmath>
#include <string_view>

#include "platform/Extended.h"

namespace fp {

// Raises InvalidOperation for NaN and FloatOverflow for an infinity; `what` names the computation.
void raiseIfNotFinite(Extended value, std::string_view what);

inline Extended checked(Extended value, std::string_view what)
{
    if (!std::isfinite(value)) [[unlikely]]
        raiseIfNotFinite(value, what);
    return value;
}

// a / b: 0/0 is an invalid operation, x/0 a division by zero, an infinite quotient an overflow.
Extended divide(Extended a, Extended b, std::string_view what);

// exp(x) that raises FloatOverflow instead of returning infinity.
inline Extended exp(Extended x, std::string_view what)
{
    return checked(std::exp(x), what);
}

}  // namespace fp
