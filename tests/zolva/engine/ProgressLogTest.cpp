// The progress log of a run: what it records per generation, that recording changes nothing of
// the run, the mean that cannot overflow, and the bounded length of a long run's log.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/NumberText.h"
#include "tests/zolva/engine/SolveFixture.h"

namespace zolva {

namespace {

constexpr Extended Max = std::numeric_limits<Extended>::max();

TEST(ProgressLog, RecordingLeavesEveryValueOfTheRunAsItWas)
{
    struct Case {
        int method;
        bool constrained;
    };
    for (const Case& k : {Case{1, true}, Case{0, true}, Case{-1, false}}) {
        SolveFixture plain, recorded;
        ProgressLog log;
        recorded.handlers.recordProgress(&log);
        for (SolveFixture* f : {&plain, &recorded}) {
            f->display.elements().EditMaxItr.setText("150");
            f->display.elements().RGCnstMthd.setItemIndex(k.method);
            if (k.constrained)
                f->constrain(1, "x+y", "1");
            f->handlers.BtSolvClick();
        }
        EXPECT_EQ(log.points().size(), 152u) << k.method;
        EXPECT_EQ(recorded.display.elements().EditBestVal.text(),
                  plain.display.elements().EditBestVal.text());
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(recorded.display.elements().EditSolutn[row]->text(),
                      plain.display.elements().EditSolutn[row]->text());
        EXPECT_EQ(recorded.random.seed(), plain.random.seed()) << k.method;  // the same draws
    }
}

TEST(ProgressLog, RecordsEveryGenerationWithTheBestSoFarAndTheMean)
{
    SolveFixture f;
    ProgressLog log;
    f.handlers.recordProgress(&log);
    f.display.elements().EditMaxItr.setText("100");
    f.handlers.BtSolvClick();

    const std::vector<ProgressPoint>& points = log.points();
    ASSERT_EQ(points.size(), 102u);  // the first generation, then 1 to MaxItr + 1
    for (int gen = 0; gen < 102; ++gen) {
        const ProgressPoint& p = points[gen];
        EXPECT_EQ(p.generation, gen);
        ASSERT_TRUE(p.best && p.mean) << gen;
        // Nothing beats the best (up to the rounding of the mean of equal values).
        EXPECT_LE(*p.mean, *p.best + std::abs(*p.best) * 1E-18L) << gen;
        if (gen > 0) {
            EXPECT_GE(*p.best, *points[gen - 1].best) << gen;
        }
    }
    EXPECT_EQ(groupedNumberText(*points[100].best, 15, 7), f.display.elements().EditBestVal.text());
    // Selection lifts the population: its mean climbs well above the random start.
    EXPECT_GT(*points[100].mean, *points[0].mean + 1);
}

TEST(ProgressLog, AFreshRunStartsTheLogOverAndAnEndedRunKeepsWhatItDid)
{
    SolveFixture f;
    ProgressLog log;
    f.handlers.recordProgress(&log);
    f.handlers.BtSolvClick();
    ASSERT_EQ(log.points().size(), 22u);  // MaxItr 20

    int polls = 0;
    f.display.dialogs.escape = [&] { return ++polls == 8; };  // after generation 7
    f.handlers.BtSolvClick();
    ASSERT_EQ(log.points().size(), 8u);
    EXPECT_EQ(log.points().back().generation, 7);

    // A run that stops while evaluating a generation keeps the generations evaluated whole.
    SolveFixture later("ln(x+3.5)");  // fails first in generation 3
    later.handlers.recordProgress(&log);
    later.handlers.BtSolvClick();
    ASSERT_EQ(later.display.dialogs.messages.size(), 1u);
    ASSERT_EQ(log.points().size(), 3u);
    EXPECT_EQ(log.points().back().generation, 2);

    SolveFixture first("ln(x-10)");
    first.handlers.recordProgress(&log);
    first.handlers.BtSolvClick();
    EXPECT_EQ(log.points().size(), 0u);
}

// A continued run adds to the log of the run it continues, just as the longer run records.
TEST(ProgressLog, AContinuedRunExtendsTheLogAsTheLongerRunWould)
{
    SolveFixture continued, longer;
    ProgressLog continuedLog, longerLog;
    continued.handlers.recordProgress(&continuedLog);
    longer.handlers.recordProgress(&longerLog);
    continued.handlers.BtSolvClick();  // MaxItr 20: generations 0 to 21
    continued.display.elements().CBContinue.setChecked(true);
    continued.display.elements().EditMaxItr.setText("10");
    continued.handlers.BtSolvClick();
    longer.display.elements().EditMaxItr.setText("30");
    longer.handlers.BtSolvClick();
    ASSERT_TRUE(continued.display.dialogs.messages.empty());
    EXPECT_EQ(continuedLog.points().size(), 32u);
    EXPECT_EQ(continuedLog.points(), longerLog.points());
}

TEST(ProgressLog, NoBestUntilAnIndividualQualifies)
{
    // Nothing within the bounds satisfies x < -5: every individual is penalised.
    SolveFixture f("x");
    f.constrain(1, "x", "-5");
    f.display.elements().RGCnstMthd.setItemIndex(0);
    ProgressLog log;
    f.handlers.recordProgress(&log);
    f.handlers.BtSolvClick();
    ASSERT_EQ(log.points().size(), 22u);
    for (const ProgressPoint& p : log.points()) {
        EXPECT_FALSE(p.best) << p.generation;
        ASSERT_TRUE(p.mean) << p.generation;
        EXPECT_LE(*p.mean, NoBestValue);  // penalised values are capped at the best value
    }
}

TEST(ProgressLog, TheMeanNeverOverflows)
{
    struct Case {
        std::vector<Extended> values;
        std::optional<Extended> mean;
    };
    const Case cases[] = {
        {{1, 2, 3, 6}, 3},
        {{-1E100L, 5}, -5E99L},
        {{Max}, Max},
        // The plain sum overflows on the way: each value is divided first.
        {{Max, Max, -Max}, Max / 3},
        {{Max / 2, Max, Max / 2}, ((Max / 2) / 3 + Max / 3) + (Max / 2) / 3},
        {{-Max, -Max}, -Max},
        // Nine ninths of the largest value round above it: no mean.
        {std::vector<Extended>(9, Max), std::nullopt},
    };
    for (const Case& k : cases) {
        TFitTable fitness{};
        for (std::size_t i = 0; i < k.values.size(); ++i)
            fitness[i] = k.values[i];
        EXPECT_EQ(populationMean(fitness, static_cast<int>(k.values.size())), k.mean)
            << k.values.size() << " values, first " << exactText(k.values[0]);
    }
}

TEST(ProgressLog, ALongRunKeepsABoundedLogOnAWideningStride)
{
    struct Case {
        std::size_t capacity;
        int generations;
    };
    const TFitTable fitness{};
    // 16 generations on 8 points thin at the last one, which lies off the new stride.
    for (const Case& k :
         {Case{8, 8}, Case{8, 9}, Case{8, 16}, Case{8, 100}, Case{64, 5000}, Case{2, 3}}) {
        ProgressLog log(k.capacity);
        for (int gen = 0; gen < k.generations; ++gen)
            log.record(gen, gen, fitness, 1);
        const std::vector<ProgressPoint>& points = log.points();
        const std::string what =
            std::to_string(k.capacity) + " of " + std::to_string(k.generations);
        ASSERT_LE(points.size(), k.capacity) << what;
        ASSERT_GE(points.size(), std::min<std::size_t>(k.capacity / 2, k.generations)) << what;
        EXPECT_EQ(points.front().generation, 0) << what;
        EXPECT_EQ(points.back().generation, k.generations - 1) << what;  // the latest stays
        // Every point but the latest lies on one stride, with no generation of it missing.
        const int stride = points.size() > 1 ? points[1].generation : 1;
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            EXPECT_EQ(points[i].generation, static_cast<int>(i) * stride) << what;
        if (points.size() > 1) {
            const int lastStep = points.back().generation - points[points.size() - 2].generation;
            EXPECT_TRUE(lastStep >= 1 && lastStep <= stride) << what;
        }
        for (const ProgressPoint& p : points)
            EXPECT_EQ(p.best, std::optional<Extended>(p.generation)) << what;
    }
}

}  // namespace

}  // namespace zolva
