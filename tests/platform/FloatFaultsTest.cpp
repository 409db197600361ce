/*
 * Checks that the fp helpers turn each floating-point fault into its own exception carrying the
 * given context text, while exact results and underflow pass quietly.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/Errors.h"
#include "platform/FloatFaults.h"

TEST(FloatFaults, DivisionFaultsAreRaised)
{
    EXPECT_EQ(fp::divide(1, 4, "quarter"), 0.25L);
    EXPECT_THROW(fp::divide(0, 0, "x"), InvalidOperation);
    EXPECT_THROW(fp::divide(-3, 0, "x"), DivisionByZero);
    // Dividing the largest Extended by one half doubles it past the range, so this is overflow,
    // not division by zero.
    EXPECT_THROW(fp::divide(std::numeric_limits<Extended>::max(), 0.5L, "x"), FloatOverflow);
}

TEST(FloatFaults, ExponentialOverflowIsRaisedWithItsContext)
{
    EXPECT_EQ(fp::exp(0, "node"), 1.0L);
    try {
        fp::exp(20000, "node function");
        FAIL() << "no overflow raised";
    } catch (const FloatOverflow& error) {
        EXPECT_STREQ(error.what(), "Floating point overflow: node function");
    }
    EXPECT_EQ(fp::exp(-20000, "node"), 0.0L);  // underflow is silent
}

TEST(FloatFaults, NanIsAnInvalidOperation)
{
    EXPECT_THROW(fp::checked(std::numeric_limits<Extended>::quiet_NaN(), "x"), InvalidOperation);
}
