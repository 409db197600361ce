// The progress chart stays bounded and quick whatever values a run logs: a table of awkward logs
// is fed to the chart offscreen and painted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include "tests/support/QtTestApplication.h"
#include "zolva/engine/ProgressLog.h"
#include "zolva/engine/RunState.h"
#include "zolva/windows/ProgressWindow.h"

namespace zolva {

namespace {

struct Generation {
    Extended best;  // NoBestValue while none qualified
    Extended mean;
};

struct LogCase {
    std::string name;
    std::vector<Generation> generations;
    bool clipped;
    bool bestShown = true;  // the best line lies within the axis
    QString title = QStringLiteral("Value");  // the value axis's, without the clipping note
};

// `count` generations from `first` to `last` (geometric when both are positive).
std::vector<Generation> ramp(int count, Extended first, Extended last, Extended meanOffset)
{
    std::vector<Generation> log;
    for (int g = 0; g < count; ++g) {
        const Extended t = count > 1 ? static_cast<Extended>(g) / (count - 1) : 0;
        const Extended best =
            first > 0 && last > 0 ? first * std::pow(last / first, t) : first + (last - first) * t;
        log.push_back({best, best + meanOffset});
    }
    return log;
}

void expectLayable(const QValueAxis& axis)
{
    ASSERT_TRUE(std::isfinite(axis.min()) && std::isfinite(axis.max()));
    ASSERT_LT(axis.min(), axis.max());
    EXPECT_GE(axis.max() - axis.min(),
              std::max(std::abs(axis.min()), std::abs(axis.max())) * 1e-10);
    if (const auto* labelled = qobject_cast<const QCategoryAxis*>(&axis))
        EXPECT_LE(labelled->count(), 11);  // a tick per label of its own
    else
        EXPECT_LE((axis.max() - axis.min()) / axis.tickInterval(), 10);
}

TEST(ProgressChartRange, StaysBoundedForAnyLog)
{
    ensureQApplication();
    std::vector<Generation> penalty = ramp(200, 1.5L, 2.2L, 0);
    for (Generation& g : penalty)
        g.mean = -9E99L;
    std::vector<Generation> waiting = ramp(20, 3, 4, -1);
    for (int g = 0; g < 10; ++g)
        waiting[g] = {NoBestValue, -1E100L};
    const std::vector<LogCase> cases = {
        {"ordinary", ramp(100, 0, 2, -0.5L), false},
        {"penalised means", penalty, true},
        {"a long penalised run",
         [] {
             std::vector<Generation> log = ramp(20001, 1.9L, 2, 0);
             for (std::size_t g = 0; g < log.size(); g += 2)
                 log[g].mean = -9E99L * (1 + static_cast<Extended>(g) * 1E-6L);
             return log;
         }(),
         true},
        {"200 orders of magnitude", ramp(50, 1E100L, 1E-100L, 0), false},
        {"equal values", ramp(30, 2, 2, 0), false},
        {"equal large values", ramp(30, 1E100L, 1E100L, 1E85L), false},
        {"a single generation", ramp(1, 5, 5, -1), false},
        {"none", {}, false},
        {"no best value yet", waiting, false},
        {"means beyond a double", ramp(10, 1, 2, 1E4000L), false},
        // Best values beyond the axis's limit, and beyond a double (exp(x) + y for x up to 720),
        // are drawn in units of a power of ten.
        {"beyond the axis", ramp(10, 1E305L, 1E306L, -3E306L), false, true,
         QStringLiteral("Value in units of 1E306")},
        {"beyond a double", ramp(50, 1E250L, std::exp(720.0L), 0), false, true,
         QStringLiteral("Value in units of 1E312")},
        {"negative, beyond a double", ramp(10, -3E320L, -1E301L, 0), false, true,
         QStringLiteral("Value in units of 1E320")},
    };
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressLog log;
        TFitTable fitness{};
        for (std::size_t g = 0; g < c.generations.size(); ++g) {
            fitness[0] = c.generations[g].mean;
            log.record(static_cast<int>(g), c.generations[g].best, fitness, 1);
        }
        ProgressWindow progress(log, nullptr);
        progress.show();
        progress.refresh();
        EXPECT_FALSE(progress.grab().isNull());
        expectLayable(progress.axisX());
        expectLayable(progress.axisY());
        EXPECT_GE(progress.axisX().tickInterval(), 1);  // whole generations: no "0 0 1 1 1"
        EXPECT_EQ(progress.axisY().titleText().contains("clipped"), c.clipped);
        EXPECT_TRUE(progress.axisY().titleText().startsWith(c.title));
        // Only a log without any best value says that no individual met the constraints.
        const bool anyBest = std::any_of(c.generations.begin(), c.generations.end(),
                                         [](const Generation& g) { return g.best != NoBestValue; });
        EXPECT_EQ(progress.title().isEmpty(), anyBest || c.generations.empty());
        if (anyBest) {
            EXPECT_FALSE(progress.bestSeries().points().isEmpty());
        }
        const QValueAxis& y = progress.axisY();
        if (c.bestShown)
            for (const QPointF& p : progress.bestSeries().points()) {
                EXPECT_GE(p.y(), y.min());
                EXPECT_LE(p.y(), y.max());
            }
        for (const QPointF& p : progress.meanSeries().points())
            EXPECT_LE(std::abs(p.y() - (y.min() + y.max()) / 2), 1.5 * (y.max() - y.min()));
    }
}

TEST(ProgressChartRange, DrawsTheBestLineOverTheMean)
{
    ensureQApplication();
    ProgressLog log;
    ProgressWindow progress(log, nullptr);
    const QList<QAbstractSeries*> series = progress.findChild<QChartView*>()->chart()->series();
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series.back(), &progress.bestSeries());  // drawn last, on top
}

}  // namespace

}  // namespace zolva
