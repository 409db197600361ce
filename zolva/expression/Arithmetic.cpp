#include "zolva/expression/Arithmetic.h"

#include <string>

namespace zolva {

namespace arithmetic {

namespace {

// 1 - v², then its square root; outside -1..1 an invalid operation.
Extended complementRoot(Extended v, const char* what)
{
    const Extended square = fp::checked(v * v, what);
    return fp::checked(std::sqrt(1 - square), what);
}

// |v| at most this counts as 0 for the hyperbolic functions.
constexpr Extended HyperbolicZero = 1e-16L;
// Beyond this |v| the quotient of tanh is exactly +-1 (from about 23 on), while exp(|v|) would
// overflow from about 11356 on: tanh saturates instead of raising an overflow.
constexpr Extended TanhSaturation = 64;

struct Exponentials {
    Extended plus;  // exp(v)
    Extended minus;  // exp(-v)
};

Exponentials exponentials(Extended v, const char* what)
{
    return {fp::exp(v, what), fp::exp(-v, what)};
}

}  // namespace

Extended powerReal(Extended a, Extended b)
{
    if (a < 0)
        throw InvalidOperation("^ (negative base with a fractional exponent)");
    if (a == 0)
        throw DivisionByZero("^ (zero base with a negative exponent)");
    return fp::exp(fp::checked(b * std::log(a), "^"), "^");
}

Extended arcSin(Extended v)
{
    return std::atan2(v, complementRoot(v, "asin"));
}

Extended arcCos(Extended v)
{
    return std::atan2(complementRoot(v, "acos"), v);
}

Extended hyperbolicSin(Extended v)
{
    if (std::fabs(v) <= HyperbolicZero)
        return 0;
    const Exponentials e = exponentials(v, "sinh");
    return (e.plus - e.minus) / 2;
}

Extended hyperbolicCos(Extended v)
{
    if (std::fabs(v) <= HyperbolicZero)
        return 1;
    const Exponentials e = exponentials(v, "cosh");
    return (e.plus + e.minus) / 2;
}

Extended hyperbolicTan(Extended v)
{
    if (std::fabs(v) <= HyperbolicZero)
        return 0;
    if (std::fabs(v) > TanhSaturation)
        return v > 0 ? 1 : -1;
    const Exponentials e = exponentials(v, "tanh");
    return ((e.plus - e.minus) / 2) / ((e.plus + e.minus) / 2);
}

Extended log10(Extended v)
{
    if (v == 0)
        throw DivisionByZero("log of 0");
    return std::log10(v);
}

Extended ln(Extended v)
{
    if (v == 0)
        throw DivisionByZero("ln of 0");
    return std::log(v);
}

}  // namespace arithmetic

}  // namespace zolva
