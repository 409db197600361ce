/*
 * Checks the conversions between text and numbers. Integer parsing is strict about sign, range and
 * stray characters. Real parsing reads a point and an exponent whatever the C locale is set to.
 * Every rejection throws ConversionError, whose message names what was being read when a name is
 * given. The formatting tests cover fixed text rounded half away from zero, with and without
 * thousands separators, scientific text, and exact text that reads back to the same Extended
 * value.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <limits>

#include "platform/Errors.h"
#include "platform/NamedNumbers.h"
#include "platform/NumberText.h"

TEST(NumberText, IntegersConvertStrictly)
{
    // Only an optional sign and decimal digits are accepted, within the 32-bit int range.
    EXPECT_EQ(textToInt("42"), 42);
    EXPECT_EQ(textToInt("-7"), -7);
    EXPECT_EQ(textToInt("+3"), 3);
    EXPECT_EQ(textToInt("2147483647"), 2147483647);
    // The expected value is written as long long because 2147483648 on its own has no int type.
    EXPECT_EQ(textToInt("-2147483648"), -2147483648LL);
    // Rejected: empty text, a bare sign, a point, surrounding space, one past the int maximum,
    // trailing letters and a thousands separator.
    for (const char* bad : {"", "-", "1.0", " 1", "1 ", "2147483648", "12a", "1,000"})
        EXPECT_THROW(textToInt(bad), ConversionError) << bad;
}

TEST(NumberText, SixtyFourBitIntegersConvertStrictly)
{
    EXPECT_EQ(textToInt64("3000000000"), 3000000000LL);
    EXPECT_EQ(textToInt64("-7"), -7);
    EXPECT_EQ(textToInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(textToInt64("-9223372036854775808"), INT64_MIN);
    // Here a bare plus is rejected too, as are values one beyond either end of the 64-bit range.
    for (const char* bad : {"", "-", "+", "1.0", " 1", "9223372036854775808",
                            "-9223372036854775809", "99999999999999999999", "12a"})
        EXPECT_THROW(textToInt64(bad), ConversionError) << bad;
}

TEST(NumberText, RealsConvertWithPointWhateverTheLocale)
{
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // may not exist; the conversion must not care
    // Exact equality: the parse must give the same nearest long double as the compiler's literal.
    EXPECT_EQ(textToExtended("0.3"), 0.3L);
    // Unlike the integer parsers, this one allows surrounding spaces.
    EXPECT_EQ(textToExtended(" -1.5e3 "), -1500.0L);
    EXPECT_EQ(textToExtended("2E-2"), 0.02L);
    EXPECT_EQ(textToExtended(".5"), 0.5L);
    EXPECT_EQ(textToExtended("5."), 5.0L);
    // Refused: a comma in either role, an exponent without digits or without a mantissa, a result
    // out of range, nan, inf and hex text.
    for (const char* bad :
         {"", " ", "1,5", "1,000.0", "abc", "1e", "e5", "--1", "1e99999", "nan", "inf", "0x10"})
        EXPECT_THROW(textToExtended(bad), ConversionError) << bad;
    // Restores the C locale so that later tests are unaffected.
    std::setlocale(LC_ALL, "C");
}

TEST(NumberText, GroupedTextRoundsHalvesAwayFromZero)
{
    // Each case is the value, two limits and the expected text. With 12 and 5, 123456789.123456789
    // keeps twelve significant digits, 123,456,789.123, and is padded to five decimals.
    // 999999999999.7 rounds to thirteen digits and so turns to E notation. 0.125 is exact in
    // binary, so it shows a half rounding up to 0.13, and -0.000004 rounds to zero without a minus
    // sign.
    const std::vector<std::tuple<Extended, int, int, std::string>> cases = {
        {3.14159265L, 12, 5, "3.14159"},
        {27, 12, 5, "27.00000"},
        {1234.5678L, 12, 5, "1,234.56780"},
        {1234.5L, 12, 5, "1,234.50000"},
        {-1234567.25L, 12, 5, "-1,234,567.25000"},
        {0.42L, 12, 5, "0.42000"},
        {0, 12, 5, "0.00000"},
        {0.000004L, 12, 5, "0.00000"},
        {-0.000004L, 12, 5, "0.00000"},
        {0.000006L, 12, 5, "0.00001"},
        {0.125L, 12, 2, "0.13"},
        {-0.125L, 12, 2, "-0.13"},
        {2.5L, 1, 0, "3"},
        {123456789.123456789L, 12, 5, "123,456,789.12300"},
        {999999999999.7L, 12, 5, "1E12"},
        {1e12L, 12, 5, "1E12"},
        {1.5e15L, 12, 5, "1.5E15"},
        {-123456789012345.0L, 12, 5, "-1.23456789012E14"},
        {999999.99999995L, 12, 5, "1,000,000.00000"},
        {-1e100L, 15, 7, "-1E100"},
        {12345.678901234567L, 15, 7, "12,345.6789012"},
    };
    for (const auto& [value, p, d, text] : cases)
        EXPECT_EQ(groupedNumberText(value, p, d), text) << "value " << static_cast<double>(value);
}

// The plain text has the grouped text's digits: only the thousands separators are left out.
TEST(NumberText, PlainTextIsTheGroupedTextWithoutSeparators)
{
    // 999.999996 rounds up into a fourth integer digit, so only its grouped text gains a
    // separator; E notation has no separators to drop.
    const std::vector<std::tuple<Extended, int, std::string, std::string>> cases = {
        {0.42L, 5, "0.42000", "0.42000"},
        {999.999994L, 5, "999.99999", "999.99999"},
        {999.999996L, 5, "1,000.00000", "1000.00000"},
        {1107.021474L, 5, "1,107.02147", "1107.02147"},
        {-1234567.25L, 5, "-1,234,567.25000", "-1234567.25000"},
        {999999999999.4L, 0, "999,999,999,999", "999999999999"},
        {1.5e15L, 5, "1.5E15", "1.5E15"},
        {-0.000004L, 5, "0.00000", "0.00000"},
    };
    for (const auto& [value, decimals, grouped, plain] : cases) {
        EXPECT_EQ(groupedNumberText(value, 12, decimals), grouped);
        EXPECT_EQ(plainNumberText(value, 12, decimals), plain);
    }
}

TEST(NumberText, NamedConversionsSayWhatFailed)
{
    // With a name and valid text, the result is the same as without a name.
    EXPECT_EQ(textToInt("12", "Maximum Iteration"), 12);
    EXPECT_EQ(textToExtended("0.5", "Tolerance"), 0.5L);
    // Each message is the name, a colon, the rejected text in single quotes and the kind of value
    // expected.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[] { textToInt("", "Maximum Iteration"); },
         "Maximum Iteration: '' is not a valid integer value"},
        {[] { textToExtended("x", "Tolerance of Convergence"); },
         "Tolerance of Convergence: 'x' is not a valid floating point value"},
        {[] { textToExtended("1,5", "Trelovalid.txt line 5"); },
         "Trelovalid.txt line 5: '1,5' is not a valid floating point value"},
    };
    for (const auto& [convert, message] : cases) {
        try {
            convert();
            // Reached only when the conversion did not throw.
            ADD_FAILURE() << message;
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST(NumberText, ScientificTextHasSignedTwoDigitExponent)
{
    // The second argument counts significant digits: 5 gives 1.2346 and 8 gives 1.2345679.
    EXPECT_EQ(scientificText(0.00123456789L, 5), "1.2346E-03");
    EXPECT_EQ(scientificText(0.00123456789L, 8), "1.2345679E-03");
    EXPECT_EQ(scientificText(0, 8), "0.0000000E+00");
    EXPECT_EQ(scientificText(12.5L, 5), "1.2500E+01");
    // An exponent that needs three digits keeps them all; two digits is only the minimum.
    EXPECT_EQ(scientificText(1e-120L, 5), "1.0000E-120");
}

TEST(NumberText, ExactTextConvertsBackToTheSameValue)
{
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // may not exist; the text keeps its point
    // The text has enough digits to show the binary value of 0.1L. Integers get no point, and
    // small or large magnitudes use an exponent.
    EXPECT_EQ(exactText(0.1L), "0.100000000000000000001");
    EXPECT_EQ(exactText(-3), "-3");
    EXPECT_EQ(exactText(1.5e-7L), "1.49999999999999999998e-07");
    EXPECT_EQ(exactText(1e100L), "9.99999999999999999967e+99");
    // Each value, from one near the bottom of the range up to the largest, must read back exactly.
    for (const Extended value : {0.1L, 1.0L / 3, -2.0L / 3 * 1e-300L, 12345678901234567890.0L,
                                 std::numeric_limits<Extended>::max()})
        EXPECT_EQ(textToExtended(exactText(value)), value) << exactText(value);
    std::setlocale(LC_ALL, "C");
}

// The fixed-point text returns for every value: infinity and NaN have no digits to fix.
TEST(NumberText, ExactFixedTextIsTotal)
{
    EXPECT_EQ(exactFixedText(0.25L), "0.25");
    EXPECT_EQ(exactFixedText(std::numeric_limits<Extended>::infinity()), "inf");
    EXPECT_EQ(exactFixedText(-std::numeric_limits<Extended>::infinity()), "-inf");
    EXPECT_EQ(exactFixedText(std::numeric_limits<Extended>::quiet_NaN()), "nan");
}
