/*
 * Tests how axis ranges are chosen. linearScale spans the values to be shown, may leave optional
 * values off, and returns a low, a high, a step, a tick anchor and whether anything was left off.
 * logScale picks whole decades, clampToView holds values near the axis, and axisTicks makes the
 * labels. expectLayable checks every linear case for the conditions an axis needs to be laid out.
 */
#include "shared/Logic/AxisScale.h"
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// What every scale must be for an axis to lay it out quickly: finite, not empty, wider than
// doubles resolve at its size, and a handful of ticks that each move the value.
void expectLayable(const AxisScale& s, const std::string& name)
{
    SCOPED_TRACE(name);
    // ASSERT ends the check at the first broken basic condition, because the later checks compute
    // with these fields.
    ASSERT_TRUE(std::isfinite(s.low) && std::isfinite(s.high) && std::isfinite(s.step));
    ASSERT_LT(s.low, s.high);
    ASSERT_GT(s.step, 0);
    const double size = std::max(std::abs(s.low), std::abs(s.high));
    // The span must be at least 1e-10 of the larger end's magnitude; for a range reaching 1e100
    // that is 1e90.
    EXPECT_GE(s.high - s.low, size * 1e-10);
    // The step must still change the anchor and high when added or subtracted, which fails when
    // the step is too small for their magnitude.
    EXPECT_NE(s.anchor + s.step, s.anchor);
    EXPECT_NE(s.high - s.step, s.high);
    const double ticks = (s.high - s.low) / s.step;
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, 10);
    // The anchor lies at most one step below low and not above high.
    EXPECT_GE(s.anchor, s.low - s.step);
    EXPECT_LE(s.anchor, s.high);
}

struct LinearCase {
    std::string name;
    // Shown values are the ones to span; optional values may be left off, as -9e99 is when the
    // shown values are near 2.
    std::vector<double> shown, optional;
    std::vector<double> inRange;  // values the axis spans
    std::vector<double> offRange;  // values left off the axis
    bool clipped;
};

TEST(LinearScale, SpansWhatIsWorthShowingAndStaysLayable)
{
    // NaN and infinite values are ignored without counting as clipped. Finite values too large to
    // span, such as ±1e308, are cut and do set clipped.
    const std::vector<LinearCase> cases = {
        {"penalty mean", {1.5, 1.9, 2.0}, {-9e99, -8.7e99, 1.2, 1.8}, {1.2, 2.0}, {-9e99}, true},
        {"mean converging onto the best", {0.01, 0.001, 0}, {66, 10, 0.1}, {0, 66}, {}, false},
        {"200 orders of magnitude", {1e100, 1e-100, 1}, {}, {1e-100, 1e100}, {}, false},
        {"equal values", {2, 2, 2}, {2}, {2}, {}, false},
        {"equal large values", {1e100, 1e100 * (1 + 1e-15)}, {}, {1e100}, {}, false},
        {"equal tiny values", {1e-300, 1e-300}, {}, {1e-300}, {0}, false},
        {"a single zero", {0}, {}, {0}, {}, false},
        {"a single point", {-5}, {}, {-5}, {}, false},
        {"none", {}, {}, {0, 1}, {}, false},
        {"not a number and infinite", {NaN, Inf, -Inf, 3}, {NaN, -Inf}, {3}, {}, false},
        {"beyond the limit", {1e308, -1e308, 1}, {}, {1}, {1e308, -1e308}, true},
        {"only optional values", {}, {1, 2}, {1, 2}, {}, false},
        {"only far optional values", {}, {-9e99, 2}, {-9e99, 2}, {}, false},
        {"outliers on both sides", {10, 20}, {1e40, -1e40, 15}, {10, 20}, {1e40, -1e40}, true},
    };
    for (const LinearCase& c : cases) {
        const AxisScale s = linearScale(c.shown, c.optional);
        expectLayable(s, c.name);
        SCOPED_TRACE(c.name);
        for (const double v : c.inRange) {
            EXPECT_LE(s.low, v);
            EXPECT_GE(s.high, v);
        }
        for (const double v : c.offRange)
            EXPECT_TRUE(v < s.low || v > s.high) << v;
        EXPECT_EQ(s.clipped, c.clipped);
    }
}

TEST(LinearScale, KeepsTheRangeNearTheData)
{
    // The freeze's data: a best line near 2 under means near -9E99.
    const AxisScale s = linearScale(std::vector<double>{1.9, 2.0}, std::vector<double>{-9e99});
    // The -9E99 optional value is dropped, and the range stays within 0.1 of the shown values.
    EXPECT_GT(s.low, 1.8);
    EXPECT_LT(s.high, 2.1);
    // Points on the edge keep a margin of 5% of the span, a single value one of 10%.
    const AxisScale pair = linearScale(std::vector<double>{0, 10});
    // The span is 10, so the margin is 0.5 at each side.
    EXPECT_DOUBLE_EQ(pair.low, -0.5);
    EXPECT_DOUBLE_EQ(pair.high, 10.5);
    const AxisScale single = linearScale(std::vector<double>{2});
    // A single 2 gets 10% of its value, 0.2, at each side.
    EXPECT_DOUBLE_EQ(single.low, 1.8);
    EXPECT_DOUBLE_EQ(single.high, 2.2);
}

TEST(LinearScale, TicksAtRoundNumbers)
{
    struct Case {
        std::vector<double> values;
        AxisOptions options;
        double low, high, step, anchor;
    };
    // anchor is the first tick, 150 in the 150 to 300 case. With options {false, false}, 11 to 12
    // keeps no margin.
    const std::vector<Case> cases = {
        {{0, 200}, {true, false}, 0, 200, 50, 0},
        {{0, 20000}, {true, false}, 0, 20000, 5000, 0},
        {{0, 3}, {true, false}, 0, 3, 1, 0},
        // An empty or single-generation chart counts 0 and 1, not "0 0 1 1 1".
        {{0, 0}, {true, false}, 0, 1, 1, 0},
        {{}, {true, false}, 0, 1, 1, 0},
        {{}, {}, 0, 1, 0.2, 0},
        {{150, 300}, {true, false}, 150, 300, 50, 150},
        {{11, 12}, {false, false}, 11, 12, 0.2, 11},
        {{-3, -1}, {false, false}, -3, -1, 0.5, -3},
    };
    for (const Case& c : cases) {
        const AxisScale s = linearScale(c.values, {}, c.options);
        SCOPED_TRACE(testing::PrintToString(c.values));
        EXPECT_DOUBLE_EQ(s.low, c.low);
        EXPECT_DOUBLE_EQ(s.high, c.high);
        EXPECT_DOUBLE_EQ(s.step, c.step);
        EXPECT_DOUBLE_EQ(s.anchor, c.anchor);
    }
}

TEST(LogScale, WholeDecadesOfPositiveValuesAtMostMaxDecades)
{
    struct Case {
        std::string name;
        std::vector<double> values;
        double lowDecade, highDecade;
        bool clipped;
    };
    // Zero, negative and non-finite values are ignored. high is the decade above the largest
    // value, so 3 gives 10 and 1e100 gives 1e101. With no values the range is 1e-3 to 1. Beyond
    // MaxDecades the lowest decades are cut and the top ones kept. A subnormal 1e-320 is dropped
    // and counts as clipped.
    const std::vector<Case> cases = {
        {"none", {}, -3, 0, false},
        {"zero, negative, not a number", {0, -1, NaN, Inf, 5}, 0, 1, false},
        {"a few decades", {2e-4, 0.5, 3}, -4, 1, false},
        {"a single value", {1}, 0, 1, false},
        {"200 decades", {1e-100, 1e100}, 101 - MaxDecades, 101, true},
        {"below any double's decade", {1e-320, 1}, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LogScale s = logScale(c.values);
        EXPECT_GT(s.low, 0);
        EXPECT_NEAR(std::log10(s.low), c.lowDecade, 0.01);
        EXPECT_NEAR(std::log10(s.high), c.highDecade, 0.01);
        // The tolerance above lets low sit slightly off its decade, but never above it.
        EXPECT_LE(s.low, std::pow(10.0, c.lowDecade));
        EXPECT_EQ(s.clipped, c.clipped);
    }
}

TEST(ClampToView, HoldsValuesWithinOneRangeOfTheAxis)
{
    // With {false, false} the range is exactly 0 to 1, so one range beyond it is -1 to 2.
    const AxisScale s = linearScale(std::vector<double>{0, 1}, {}, {false, false});
    EXPECT_DOUBLE_EQ(clampToView(-9e99, s), -1);
    EXPECT_DOUBLE_EQ(clampToView(1e300, s), 2);
    EXPECT_DOUBLE_EQ(clampToView(0.5, s), 0.5);
}

}  // namespace

// Ticks stand at the anchor plus whole steps, computed apart, so that zero is "0" and each label
// has the digits its step needs.
TEST(LinearScale, TickLabelsAreRoundAndZeroIsZero)
{
    struct Case {
        AxisScale scale;
        std::vector<std::string> labels;
    };
    // In the first case the ticks are whole steps from the anchor 0 that fall within -0.35 to
    // 0.25, so they run from -0.3 to 0.2. Labels carry the decimals the step needs, such as 11.0
    // for a step of 0.2, and large or tiny values switch to exponent form.
    const std::vector<Case> cases = {
        {{-0.35, 0.25, 0.1, 0}, {"-0.3", "-0.2", "-0.1", "0", "0.1", "0.2"}},
        {{-0.3, 0.3, 0.1, -0.3}, {"-0.3", "-0.2", "-0.1", "0", "0.1", "0.2", "0.3"}},
        {{11, 12, 0.2, 11}, {"11.0", "11.2", "11.4", "11.6", "11.8", "12.0"}},
        {{0, 20000, 5000, 0}, {"0", "5000", "10000", "15000", "20000"}},
        {{-2e83, 3e83, 1e83, 0}, {"-2e+83", "-1e+83", "0", "1e+83", "2e+83", "3e+83"}},
        {{1.2e7, 1.35e7, 5e5, 1.2e7}, {"1.2e+07", "1.25e+07", "1.3e+07", "1.35e+07"}},
        {{-1e-5, 1e-5, 5e-6, 0}, {"-1e-05", "-5e-06", "0", "5e-06", "1e-05"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> labels;
        for (const AxisTick& tick : axisTicks(c.scale)) {
            labels.push_back(tick.label);
            // The tolerance of a billionth of a step allows for rounding in the tick values.
            EXPECT_GE(tick.value, c.scale.low - c.scale.step * 1e-9) << tick.label;
            EXPECT_LE(tick.value, c.scale.high + c.scale.step * 1e-9) << tick.label;
        }
        EXPECT_EQ(labels, c.labels);
    }
    // Zero is exactly zero where the sum of steps would miss it.
    const std::vector<AxisTick> ticks = axisTicks({-0.7, 0.1, 0.1, -0.7});
    // -0.7 to 0.1 in steps of 0.1 gives nine ticks, and the eighth is the anchor plus seven steps.
    ASSERT_EQ(ticks.size(), 9u);
    EXPECT_EQ(ticks[7], (AxisTick{0, "0"}));
}
