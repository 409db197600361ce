/*
 * Converts between text and numbers. textToInt64 parses digits itself, textToExtended checks the
 * syntax before strtold, and the writers format with printf in the C locale. groupedNumberText and
 * plainNumberText share fixedOrScientificText, which rounds truncated digits half away from zero
 * to the fewer of `significant` digits and `decimals` places. It switches to E notation when the
 * integer part has more digits than `significant`.
 */
#include "platform/NumberText.h"

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/Blanks.h"
#include "platform/CLocale.h"
#include "platform/Errors.h"

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

[[noreturn]] void notAFloat(std::string_view text)
{
    throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

// Checks the syntax: blanks, sign, digits with at most one ".", at least one digit, optional
// exponent with at least one digit, blanks.
bool isFloatSyntax(std::string_view t)
{
    std::size_t i = 0;
    const std::size_t n = t.size();
    while (i < n && isSpaceOrTab(t[i]))
        ++i;
    if (i < n && (t[i] == '+' || t[i] == '-'))
        ++i;
    int digits = 0;
    while (i < n && isDigit(t[i]))
        ++i, ++digits;
    if (i < n && t[i] == DecimalSeparator) {
        ++i;
        while (i < n && isDigit(t[i]))
            ++i, ++digits;
    }
    // Digits on either side of the point count: ".5" and "5." pass, "." and "+" fail.
    if (digits == 0)
        return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        int exponentDigits = 0;
        while (i < n && isDigit(t[i]))
            ++i, ++exponentDigits;
        // An exponent mark needs digits: "1e" and "1e+" fail.
        if (exponentDigits == 0)
            return false;
    }
    while (i < n && isSpaceOrTab(t[i]))
        ++i;
    return i == n;
}

// Decimal digits of |value| truncated (not rounded) to `count` significant digits, and the
// decimal exponent of the first digit: |value| = 0.d1d2d3... × 10^(exponent + 1).
struct TruncatedDigits {
    std::string digits;
    int exponent = 0;
};

TruncatedDigits truncatedDigits(Extended value, int count)
{
    const CLocaleScope cLocale;
    const int previousRounding = std::fegetround();
    std::fesetround(FE_TOWARDZERO);  // glibc's printf rounds in the current rounding mode
    char buffer[128];
    // With count - 1 decimals, %Le prints count significant digits: 1234.5678 with count 4 gives
    // "1.234e+03", so the digits are "1234" and the exponent is 3.
    std::snprintf(buffer, sizeof buffer, "%.*Le", count - 1, std::fabs(value));
    std::fesetround(previousRounding);

    TruncatedDigits result;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (isDigit(*p))
            result.digits += *p;
    result.exponent = std::atoi(p + 1);
    return result;
}

std::string withThousands(const std::string& integerDigits)
{
    std::string text;
    const std::size_t n = integerDigits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes before each digit that has a multiple of three digits from it to the
        // end: 1234567 gets one before the 2 and one before the 5.
        if (i > 0 && (n - i) % 3 == 0)
            text += ThousandSeparator;
        text += integerDigits[i];
    }
    return text;
}

// The number text of groupedNumberText, with or without the thousands separator.
std::string fixedOrScientificText(Extended value, int significant, int decimals, bool grouped)
{
    std::string zero =
        "0" + (decimals > 0 ? std::string(1, DecimalSeparator) + std::string(decimals, '0') : "");
    if (value == 0)
        return zero;

    // Digits beyond those kept only decide the rounding: truncated, the first of them is 5 or
    // more exactly when the dropped part is half a unit or more.
    TruncatedDigits t = truncatedDigits(value, significant + 2);
    // keep counts digits down to the last decimal place, capped at significant: 1234.5678 with 6
    // and 2 gives min(6, 3 + 1 + 2) = 6, and so "1234.57".
    const int keep = std::min(significant, t.exponent + 1 + decimals);
    std::string digits;
    int exponent = t.exponent;
    // The first digit lies more than one place past the last decimal, so the value is under a
    // tenth of the last place: 0.0004 with 2 decimals gives zero.
    if (keep < 0) {
        return zero;
    } else if (keep == 0) {
        // With keep 0, the first digit decides alone: 0.007 with 2 decimals rounds up to one unit
        // of the last place, "0.01".
        if (t.digits[0] < '5')
            return zero;
        digits = "1";
        exponent += 1;
    } else {
        digits = t.digits.substr(0, static_cast<std::size_t>(keep));
        // The truncated digits run two past significant and keep is at most significant, so this
        // index exists. A carry through nines, as in 9.996 with 3 significant and 2 decimals,
        // turns "999" into "100" one place higher, giving "10.00".
        if (t.digits[static_cast<std::size_t>(keep)] >= '5') {
            int k = keep - 1;
            while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9')
                digits[static_cast<std::size_t>(k--)] = '0';
            if (k >= 0) {
                ++digits[static_cast<std::size_t>(k)];
            } else {
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                exponent += 1;
            }
        }
    }
    const std::string sign = value < 0 ? "-" : "";

    // More integer digits than significant ones go to E notation with trailing zeros dropped:
    // 1234567 with 4 significant gives "1.235E6".
    if (exponent + 1 > significant) {
        while (digits.size() > 1 && digits.back() == '0')
            digits.pop_back();
        std::string text = sign + digits.substr(0, 1);
        if (digits.size() > 1)
            text += DecimalSeparator + digits.substr(1);
        return text + "E" + std::to_string(exponent);
    }

    // Fixed form: place the kept digits at their decimal positions.
    std::string integerPart, fraction;
    for (int position = exponent; position >= -decimals; --position) {
        const int index = exponent - position;
        const char digit =
            index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
        (position >= 0 ? integerPart : fraction) += digit;
    }
    // Places between the point and the first digit of a value below 1 get zeros: 0.01 needs one,
    // before its digit 1.
    if (exponent < 0)
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + fraction;
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    if (integerPart.empty())
        integerPart = "0";
    std::string text = grouped ? withThousands(integerPart) : integerPart;
    if (decimals > 0)
        text += DecimalSeparator + fraction;
    if (text.find_first_not_of("0.,") == std::string::npos)
        return zero;
    return sign + text;
}

}  // namespace

std::int32_t textToInt(std::string_view text)
{
    // Parsed in 64 bits first, so values outside int32 give the same error text as non-numbers.
    const std::int64_t value = textToInt64(text);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
    return static_cast<std::int32_t>(value);
}

std::int64_t textToInt64(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        i = 1;
    // Accumulated as a negative number, whose range holds the smallest value too.
    std::int64_t value = 0;
    bool ok = i < text.size();
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    for (; ok && i < text.size(); ++i) {
        const int digit = text[i] - '0';
        // The bound keeps value * 10 - digit at or above the lowest int64. Division truncating
        // toward zero rounds the negative bound up, which is the exact limit.
        ok = isDigit(text[i]) && value >= (lowest + digit) / 10;
        if (ok)
            value = value * 10 - digit;
    }
    // Only a minus sign allows the lowest value: "9223372036854775808" fails and
    // "-9223372036854775808" passes. No blanks are allowed anywhere.
    if (!ok || (!negative && value == lowest))
        throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
    return negative ? value : -value;
}

Extended textToExtended(std::string_view text)
{
    if (!isFloatSyntax(text))
        notAFloat(text);
    const std::string copy(text);
    const CLocaleScope cLocale;
    errno = 0;
    const Extended value = std::strtold(copy.c_str(), nullptr);
    // Valid syntax that overflows, as "1e99999", is refused; a value too small for Extended is
    // returned as strtold rounds it.
    if (std::isinf(value))
        notAFloat(text);
    return value;
}

std::string intToText(std::int64_t value)
{
    return std::to_string(value);
}

std::string groupedNumberText(Extended value, int significant, int decimals)
{
    return fixedOrScientificText(value, significant, decimals, true);
}

std::string plainNumberText(Extended value, int significant, int decimals)
{
    return fixedOrScientificText(value, significant, decimals, false);
}

std::string scientificText(Extended value, int significant)
{
    const CLocaleScope cLocale;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*LE", significant - 1, value);
    return buffer;
}

std::string exactText(Extended value)
{
    const CLocaleScope cLocale;
    char buffer[64];
    // 21 significant digits, the max_digits10 of a 64-bit mantissa, are enough to read the same
    // value back.
    std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
    return buffer;
}

std::string exactFixedText(Extended value)
{
    // Zero is answered before log10, which has no finite result for it.
    if (value == 0)
        return "0";
    if (!std::isfinite(value))
        return exactText(value);  // "inf", "-inf", "nan": no digits to fix
    const CLocaleScope cLocale;
    // The fewest decimals that convert back: from one significant digit up to 21, and a few
    // more while the estimate of the exponent is off by one.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    std::string text;
    // 0.05L starts at 2 decimals, the place of its first digit. 1234.5 starts at none and stops at
    // 1, the first text that strtold reads back equal.
    for (int decimals = std::max(0, -exponent); decimals <= std::max(0, 23 - exponent);
         ++decimals) {
        const int length = std::snprintf(nullptr, 0, "%.*Lf", decimals, value);
        text.resize(static_cast<std::size_t>(length) + 1);
        std::snprintf(text.data(), text.size(), "%.*Lf", decimals, value);
        text.pop_back();
        if (std::strtold(text.c_str(), nullptr) == value)
            break;
    }
    return text;
}
