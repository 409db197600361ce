// The training curve and the fitting graph stay bounded and quick whatever values reach them:
// each chart is fed a table of awkward data offscreen and painted.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <QChart>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QValueAxis>

#include "shared/Logic/AxisScale.h"
#include "shared/Logic/MemoryElements.h"
#include "trelo/windows/TCurve.h"
#include "trelo/windows/TGraph.h"

namespace trelo {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Passes only if the axis can be laid out: finite ends with min below max, a width of at least
// 1e-10 of the larger end's magnitude, and at most 10 tick intervals. For ends 1E100 and 2E100,
// for example, the width must be at least 2E90.
void expectLayable(const QValueAxis& axis)
{
    ASSERT_TRUE(std::isfinite(axis.min()) && std::isfinite(axis.max()));
    ASSERT_LT(axis.min(), axis.max());
    EXPECT_GE(axis.max() - axis.min(),
              std::max(std::abs(axis.min()), std::abs(axis.max())) * 1e-10);
    EXPECT_LE((axis.max() - axis.min()) / axis.tickInterval(), 10);
}

// Every point of `series` lies within one range's width of the axes.
void expectNearThePlot(const QXYSeries& series, const QValueAxis& x, const QValueAxis& y)
{
    for (const QPointF& p : series.points()) {
        // A point passes if it is within 1.5 widths of the axis centre, so at most one width
        // beyond either end. On an axis from 0 to 2 that allows -2 to 4; the extra 0.001 allows
        // for rounding.
        EXPECT_LE(std::abs(p.x() - (x.min() + x.max()) / 2), 1.501 * (x.max() - x.min()));
        EXPECT_LE(std::abs(p.y() - (y.min() + y.max()) / 2), 1.501 * (y.max() - y.min()));
    }
}

struct CurveCase {
    std::string name;
    std::vector<Extended> norms;  // at iterations 100, 200, ...
    // How many norms the training line draws. The cases expect zero, NaN, infinite and
    // beyond-double norms to be left out, but the subnormal 1E-320 to be drawn.
    std::size_t drawn;
    // Whether the y axis title says the range was clipped.
    bool clipped;
};

TEST(TrainingCurveRange, StaysBoundedForAnyNorms)
{
    const std::vector<CurveCase> cases = {
        {"ordinary", {0.5L, 0.1L, 0.01L}, 3, false},
        {"200 decades", {1E100L, 1E50L, 1E-100L}, 3, true},
        {"equal norms", {0.25L, 0.25L, 0.25L}, 3, false},
        {"a single point", {2}, 1, false},
        {"zero norms only", {0, 0}, 0, false},
        {"not a number and infinite",
         {NaN, std::numeric_limits<Extended>::infinity(), 1E4000L, 3},
         1,
         false},
        {"below any double", {1E-320L, 1E-4000L, 1}, 2, true},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryCurve data;
        data.startCurve();
        for (std::size_t n = 0; n < c.norms.size(); ++n)
            data.addPoint(100 * static_cast<std::int64_t>(n + 1), c.norms[n]);
        TCurve curve(data);
        curve.ShowCurve();
        EXPECT_FALSE(curve.grab().isNull());
        ASSERT_EQ(static_cast<std::size_t>(curve.Series1().count()), c.drawn);
        const QLogValueAxis& y = curve.axisY();
        ASSERT_GT(y.min(), 0);
        ASSERT_LT(y.min(), y.max());
        // The log axis spans at most MaxDecades decades, with 0.01 of slack. The "200 decades"
        // case goes beyond that, so its title reports clipping.
        EXPECT_LE(std::log10(y.max() / y.min()), MaxDecades + 0.01);
        EXPECT_EQ(y.titleText().contains("clipped"), c.clipped);
        // With nothing drawn, the x axis has no range to check, only a tick interval.
        if (c.drawn > 0)
            expectLayable(curve.axisX());
        // The x axis counts iterations, so a tick step below 1 would be meaningless.
        EXPECT_GE(curve.axisX().tickInterval(), 1);
    }
}

// Both lines lie within the axes, whichever of the two reaches further.
TEST(TrainingCurveRange, SpansTheHeldOutLine)
{
    const struct {
        const char* name;
        Extended training, heldOut;
    } cases[] = {{"held-out above", 1E-3L, 10}, {"held-out below", 1, 1E-5L}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryCurve data;
        data.startCurve();
        // Two iterations give each line two points, which the held-out series count below checks.
        for (std::int64_t iter : {100, 200}) {
            data.addPoint(iter, c.training);
            data.addHeldOutPoint(iter, c.heldOut);
        }
        TCurve curve(data);
        curve.ShowCurve();
        ASSERT_EQ(curve.Series2().count(), 2);
        // The y axis must cover the training norm and the held-out norm, whichever is larger.
        for (const Extended norm : {c.training, c.heldOut}) {
            EXPECT_LE(curve.axisY().min(), static_cast<double>(norm));
            EXPECT_GE(curve.axisY().max(), static_cast<double>(norm));
        }
    }
}

struct GraphCase {
    std::string name;
    std::vector<Point> correct, estimated;
    bool clipped;
};

TEST(FittingGraphRange, StaysBoundedForAnyPoints)
{
    // 1E4000L exceeds the largest double, so converting it to a double gives infinity.
    constexpr Extended huge = 1E4000L;  // beyond a double
    const std::vector<GraphCase> cases = {
        {"ordinary", {{0, 0}, {1, 1}}, {{0.5L, 0.4L}}, false},
        {"a diverged estimate", {{0, 0}, {1, 1}}, {{0.5L, 1E200L}, {0.6L, -9E99L}}, true},
        {"200 orders of magnitude", {{1E-100L, 1E-100L}, {1E100L, 1E100L}}, {}, false},
        {"equal values", {{2, 2}, {2, 2}}, {{2, 2}}, false},
        {"a single point", {}, {{3, -1}}, false},
        {"none", {}, {}, false},
        {"beyond a double", {{0, 0}, {1, 1}}, {{huge, 0.5L}, {0.5L, -huge}}, false},
    };
    // One results memo is shared by every graph case.
    MemoryMemo results;
    for (const GraphCase& c : cases) {
        SCOPED_TRACE(c.name);
        TGraph graph(
            results, [] { return std::nullopt; }, nullptr);
        graph.show();
        // The first two lists are the correct and estimated points; the last two lists are empty.
        graph.plot({c.correct, c.estimated, {}, {}});
        EXPECT_FALSE(graph.grab().isNull());
        expectLayable(graph.axisX());
        expectLayable(graph.axisY());
        // Both point series must stay near the plot. The case with an estimate at 1E200 expects a
        // clipped title, while the case spanning 200 orders of magnitude fits without one.
        expectNearThePlot(graph.Series1(), graph.axisX(), graph.axisY());
        expectNearThePlot(graph.Series2(), graph.axisX(), graph.axisY());
        EXPECT_EQ(graph.axisY().titleText().contains("clipped"), c.clipped);
    }
}

}  // namespace

}  // namespace trelo
