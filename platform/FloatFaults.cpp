/*
 * Turns non-finite results into FloatError subclasses, with `what` in the message.
 */
#include "platform/FloatFaults.h"

#include <string>

#include "platform/Errors.h"

namespace fp {

void raiseIfNotFinite(Extended value, std::string_view what)
{
    if (std::isnan(value))
        throw InvalidOperation(std::string(what));
    if (std::isinf(value))
        throw FloatOverflow(std::string(what));
}

Extended divide(Extended a, Extended b, std::string_view what)
{
    if (b == 0) {
        // 0/0 and NaN/0 are invalid operations; any other value over zero, infinities too, is a
        // division by zero.
        if (a == 0 || std::isnan(a))
            throw InvalidOperation(std::string(what) + " (0/0)");
        throw DivisionByZero(std::string(what));
    }
    return checked(a / b, what);
}

}  // namespace fp
