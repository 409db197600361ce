#pragma once
// Numbers to text and back, always with "." as decimal and "," as thousands separator, whatever
// the C library's locale (Qt sets it from the environment at start).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Extended.h"

inline constexpr char DecimalSeparator = '.';
inline constexpr char ThousandSeparator = ',';

// Optional sign and decimal digits, within 32 bits; ConversionError otherwise (empty text too).
std::int32_t textToInt(std::string_view text);
// The same within 64 bits: counters that outgrow a 32-bit field.
std::int64_t textToInt64(std::string_view text);

// Optional blanks around an optional sign, digits with "." and an optional exponent (E or e);
// no thousands separators. ConversionError otherwise, and for a value beyond Extended's range.
Extended textToExtended(std::string_view text);

std::string intToText(std::int64_t value);

// Rounded (halves away from zero) to at most `significant` digits and at most `decimals`
// decimals: "-1,234.56780" style, or scientific ("1.5E15") when the integer part would need more
// than `significant` digits.
std::string groupedNumberText(Extended value, int significant, int decimals);

// The same digits without thousands separators ("-1234.56780"), so that a comma always separates
// items where the text is read back as comma text.
std::string plainNumberText(Extended value, int significant, int decimals);

// Every digit that tells Extended values apart: 21 significant digits in the shortest of fixed
// and scientific form, trailing zeros dropped ("21.5421456327812345678", "1e-07", "-3"). The text
// converts back to the same value.
std::string exactText(Extended value);

// The fewest digits in fixed form, with no exponent, that convert back to the same value ("0.8",
// "-0.000000123456789012345678901"), for readers that know no exponent.
std::string exactFixedText(Extended value);

// Scientific form with `significant` digits: one digit before the point, "E", the exponent's sign
// and at least two exponent digits ("1.2346E-03").
std::string scientificText(Extended value, int significant);
