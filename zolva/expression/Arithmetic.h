#pragma once
// The evaluator's operations on values. Overflow, invalid operations and divisions by zero that
// the evaluator does not catch raise FloatError; the division reports its failure instead.
#include <cmath>
#include <cstdint>

#include "platform/Errors.h"
#include "platform/Extended.h"
#include "platform/FloatFaults.h"

namespace zolva {

namespace arithmetic {

inline Extended add(Extended a, Extended b)
{
    return fp::checked(a + b, "+");
}

inline Extended subtract(Extended a, Extended b)
{
    return fp::checked(a - b, "-");
}

inline Extended multiply(Extended a, Extended b)
{
    return fp::checked(a * b, "*");
}

// a / b into `quotient`; false (quotient untouched) for a zero divisor or an overflow.
inline bool tryDivide(Extended a, Extended b, Extended& quotient)
{
    if (b == 0)
        return false;
    const Extended q = a / b;
    if (!std::isfinite(q))
        return false;
    quotient = q;
    return true;
}

// a raised to n by repeated squaring and multiplying, starting from 1.
inline Extended wholePower(Extended a, std::uint32_t n)
{
    Extended result = 1;
    while (n > 0) {
        while ((n & 1) == 0) {
            n >>= 1;
            a *= a;
        }
        --n;
        result *= a;
    }
    return result;
}

// b is a whole number that the repeated squaring handles.
inline bool isWholeExponent(Extended b)
{
    return b == std::trunc(b) && std::fabs(b) <= 2147483647;
}

// power(a, b) for a whole b = ±n: 1 for n = 0, 0 for a = 0 and b > 0, otherwise a raised to n,
// and its reciprocal for b < 0.
inline Extended powerWhole(Extended a, std::uint32_t n, bool negative)
{
    if (n == 0)
        return 1;
    if (a == 0 && !negative)
        return 0;
    const Extended raised = fp::checked(wholePower(a, n), "^");
    return negative ? fp::divide(1, raised, "^") : raised;
}

// power(a, b) for a b that is not whole, or beyond 32 bits: exp(b × ln a).
Extended powerReal(Extended a, Extended b);

inline Extended power(Extended a, Extended b)
{
    if (isWholeExponent(b))
        return powerWhole(a, static_cast<std::uint32_t>(std::fabs(b)), b < 0);
    if (a == 0 && b > 0)
        return 0;
    return powerReal(a, b);
}

// The exponent operator "e" between two values: a × 10^b.
inline Extended scale(Extended a, Extended b)
{
    return fp::checked(a * power(10, b), "e");
}

inline Extended exp(Extended v)
{
    return fp::exp(v, "exp");
}

inline Extended sine(Extended v)
{
    return std::sin(v);
}

inline Extended cosine(Extended v)
{
    return std::cos(v);
}

inline Extended tangent(Extended v)
{
    return fp::checked(std::tan(v), "tan");
}

inline Extended arcTan(Extended v)
{
    return std::atan(v);
}

inline Extended absolute(Extended v)
{
    return std::fabs(v);
}

Extended arcSin(Extended v);
Extended arcCos(Extended v);
Extended hyperbolicSin(Extended v);
Extended hyperbolicCos(Extended v);
Extended hyperbolicTan(Extended v);
// Common and natural logarithm of a value that is not negative (0 raises DivisionByZero).
Extended log10(Extended v);
Extended ln(Extended v);

// The values outside the logarithms' domain that the evaluator refuses as an error.
inline bool negative(Extended v)
{
    return v < 0;
}

// The operators between two values, a and b, apart from the division (tryDivide).
enum class Operator : std::uint8_t { Add, Subtract, Multiply, Power, Scale };
inline constexpr int OperatorCount = static_cast<int>(Operator::Scale) + 1;  // Scale comes last

[[gnu::always_inline]] inline Extended operate(Operator op, Extended a, Extended b)
{
    switch (op) {
    case Operator::Add:
        return add(a, b);
    case Operator::Subtract:
        return subtract(a, b);
    case Operator::Multiply:
        return multiply(a, b);
    case Operator::Power:
        return power(a, b);
    case Operator::Scale:
        return scale(a, b);
    }
    return a;
}

}  // namespace arithmetic

}  // namespace zolva
