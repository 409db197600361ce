/*
 * Tests the genetic operators one at a time on hand-built gene and fitness tables: HighFitSort's
 * ranking, RouletteSel's draws against cumulative thresholds, drawLimit's integer test of a
 * probability, and GAOperation, CrossoverGn and MutationGen at the edge probabilities and with a
 * single individual. Each test seeds its own Random. Where the number of draws matters, a second
 * generator with the same seed replays them, and equal final seeds show that the operator took
 * exactly the expected draws. Helpers build fitness tables, conditions and random populations so
 * each case states only the numbers it checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "zolva/engine/DrawLimit.h"
#include "zolva/engine/GeneticOperators.h"

namespace zolva {

namespace {

TFitTable fitnessOf(std::initializer_list<Extended> values)
{
    // Value-initialised, so fitness entries past the listed values are zero.
    TFitTable fitness{};
    int i = 0;
    for (Extended value : values)
        fitness[i++] = value;
    return fitness;
}

RunConditions conditions(int nofPop, int nofUkw, int nofGen, Extended prbCrs, Extended prbMut)
{
    RunConditions c;
    c.NofPop = nofPop;
    c.NofUkw = nofUkw;
    c.NofGen = nofGen;
    c.PrbCrs = prbCrs;
    c.PrbMut = prbMut;
    return c;
}

// A population whose genes are random, drawn from its own generator.
std::unique_ptr<TGeneTable> randomPopulation(const RunConditions& c, std::uint32_t seed)
{
    auto genes = std::make_unique<TGeneTable>();
    // The genes come from a separate generator, so the Random later passed to an operator starts
    // untouched by the population's setup.
    Random random;
    random.setSeed(seed);
    for (int u = 0; u < c.NofUkw; ++u)
        for (int i = 0; i < c.NofPop; ++i)
            for (int b = 0; b < c.NofGen; ++b)
                (*genes)[u][i][b] = static_cast<std::uint8_t>(random.nextBelow(2));
    return genes;
}

bool sameIndividual(const TGeneTable& a, const TGeneTable& b, int i, const RunConditions& c)
{
    for (int u = 0; u < c.NofUkw; ++u)
        for (int g = 0; g < c.NofGen; ++g)
            if (a[u][i][g] != b[u][i][g])
                return false;
    return true;
}

TEST(GeneticOperators, RankingFindsTheFirstHighestAndTheLowestFitness)
{
    struct Case {
        TFitTable fitness;
        int nofPop;
        int elite;
        Extended lowest;
    };
    // Ties pick the first highest: {5,5,1} gives elite 0 and {1,5,5} gives elite 1. An all-equal
    // table gives elite 0, -1E100 must be found as the lowest, and a single individual is its own
    // elite and lowest.
    const Case cases[] = {
        {fitnessOf({3, 1, 2}), 3, 0, 1},
        {fitnessOf({5, 5, 1}), 3, 0, 1},
        {fitnessOf({1, 5, 5}), 3, 1, 1},
        {fitnessOf({4, 4, 4, 4}), 4, 0, 4},
        {fitnessOf({-3, -1E100L, -1, -2}), 4, 2, -1E100L},
        {fitnessOf({7}), 1, 0, 7},
    };
    for (const Case& k : cases) {
        const Ranking ranking = HighFitSort(k.fitness, k.nofPop);
        EXPECT_EQ(ranking.elite, k.elite);
        EXPECT_EQ(ranking.lowest, k.lowest);
    }
}

// Replays the roulette's draws for one individual against the expected thresholds.
int expectedPick(Random& replay, const std::vector<Extended>& thresholds)
{
    // Takes one draw per threshold until a draw falls below one, matching the roulette's draws for
    // an individual. It returns -1 when every draw misses, which the test reads as the individual
    // keeping its own genes.
    for (int k = 0; k < static_cast<int>(thresholds.size()); ++k)
        if (replay.nextReal() < thresholds[k])
            return k;
    return -1;
}

TEST(GeneticOperators, RouletteDrawsAgainstCumulativeThresholds)
{
    struct Case {
        TFitTable fitness;
        int nofPop;
        std::vector<Extended> thresholds;
    };
    const Case cases[] = {
        // Shifted 2, 0, 1, sum 3: the elite's share first, then individuals 1 and 2.
        {fitnessOf({3, 1, 2}), 3, {2.0L / 3, 2.0L / 3, 2.0L / 3 + 1.0L / 3}},
        // All equal: every threshold is 1 / n, and an individual may keep its genes.
        {fitnessOf({2, 2, 2, 2}), 4, {0.25L, 0.25L, 0.25L, 0.25L}},
        // The elite's share stands first even when it is not individual 0; then come the shares
        // of individuals 1 and 2 (shifted 2 and 1), the elite's counted twice.
        {fitnessOf({1, 3, 2}), 3, {2.0L / 3, 2.0L / 3 + 2.0L / 3, 2.0L / 3 + 2.0L / 3 + 1.0L / 3}},
        // Negative values, ties and zero shares: shifted 3, 5, 3, 5, 0 over 16, elite 1.
        {fitnessOf({-2, 0, -2, 0, -5}),
         5,
         {5.0L / 16, 10.0L / 16, 13.0L / 16, 18.0L / 16, 18.0L / 16}},
        // Shifted 0, 1, 1, 0 over 2: thresholds reach 1 and stay above it.
        {fitnessOf({1, 2, 2, 1}), 4, {0.5L, 1.0L, 1.5L, 1.5L}},
    };
    for (const Case& k : cases) {
        for (std::uint32_t seed : {1u, 77u, 123456u}) {
            const RunConditions c = conditions(k.nofPop, 1, 8, 0, 0);
            auto genes = std::make_unique<TGeneTable>();
            for (int i = 0; i < k.nofPop; ++i)
                (*genes)[0][i].fill(static_cast<std::uint8_t>(i % 2));
            for (int i = 0; i < k.nofPop; ++i)
                (*genes)[0][i][7] = static_cast<std::uint8_t>(i);  // marks each individual
            Random random, replay;
            random.setSeed(seed);
            replay.setSeed(seed);
            const Ranking ranking = HighFitSort(k.fitness, k.nofPop);
            RouletteSel(*genes, k.fitness, ranking, c, random);
            for (int i = 0; i < k.nofPop; ++i) {
                // The elite keeps its own genes and takes no draw, so the replay draws nothing for
                // it either.
                if (i == ranking.elite) {
                    EXPECT_EQ((*genes)[0][i][7], i);
                    continue;
                }
                const int pick = expectedPick(replay, k.thresholds);
                // A pick of -1 means all draws missed, so the individual must still carry its own
                // index.
                EXPECT_EQ((*genes)[0][i][7], pick < 0 ? i : pick) << "seed " << seed << " i " << i;
            }
            // Equal seeds show the roulette took exactly as many draws as the replay.
            EXPECT_EQ(random.seed(), replay.seed());
        }
    }
}

// The integer test of a draw agrees with the Extended one for every seed near the limit.
TEST(GeneticOperators, ADrawPassesItsLimitExactlyWhenBelowTheProbability)
{
    // 2^-32 is the real value of one seed step: seed s stands for s·2^-32 in [0, 1).
    const Extended oneSeed = 0x1p-32L;
    const Extended probabilities[] = {-1,
                                      0,
                                      std::numeric_limits<Extended>::denorm_min(),
                                      1E-15L,
                                      oneSeed,
                                      std::nextafter(oneSeed, Extended{0}),
                                      std::nextafter(oneSeed, Extended{1}),
                                      0.25L,
                                      2.0L / 3,
                                      1.0L / 3 + 1.0L / 3,
                                      1 - oneSeed,
                                      std::nextafter(1 - oneSeed, Extended{1}),
                                      std::nextafter(Extended{1}, Extended{0}),
                                      1,
                                      1.5L};
    for (Extended p : probabilities) {
        const std::uint64_t limit = drawLimit(p);
        // Even for p = 1.5 the limit may not exceed 2^32, one past the largest 32-bit seed.
        ASSERT_LE(limit, std::uint64_t{1} << 32) << p;
        // The seeds bracket the limit. For a limit of 0 or 1 the minus cases turn negative and are
        // skipped, as are values above 32 bits.
        for (std::int64_t seed :
             {std::int64_t{0}, std::int64_t{1}, std::int64_t(limit) - 2, std::int64_t(limit) - 1,
              std::int64_t(limit), std::int64_t(limit) + 1, std::int64_t{0xFFFFFFFF}}) {
            if (seed < 0 || seed > 0xFFFFFFFF)
                continue;
            // The limit must equal the count of seeds whose real value is below p. For p = 0.25
            // that is 2^30: seed 2^30 - 1 passes and seed 2^30 fails.
            const bool below = static_cast<Extended>(seed) * oneSeed < p;
            EXPECT_EQ(static_cast<std::uint64_t>(seed) < limit, below) << p << " seed " << seed;
        }
    }
}

TEST(GeneticOperators, TheEliteSurvivesBreedingWithAnyProbabilities)
{
    for (Extended prbCrs : {0.0L, 0.5L, 1.0L}) {
        for (Extended prbMut : {0.0L, 0.5L, 1.0L}) {
            const RunConditions c = conditions(20, 2, 6, prbCrs, prbMut);
            auto genes = randomPopulation(c, 5);
            const auto before = std::make_unique<TGeneTable>(*genes);
            TFitTable fitness{};
            for (int i = 0; i < c.NofPop; ++i)
                fitness[i] = (i * 7) % 11;  // individual 3 is the first of the highest (10)
            Random random;
            random.setSeed(9);
            GAOperation(*genes, fitness, c, random);
            EXPECT_TRUE(sameIndividual(*genes, *before, 3, c)) << prbCrs << " " << prbMut;
        }
    }
}

TEST(GeneticOperators, ProbabilityZeroChangesNothingAndOneAlwaysActs)
{
    const RunConditions never = conditions(10, 2, 5, 0, 0);
    auto genes = randomPopulation(never, 3);
    const auto before = std::make_unique<TGeneTable>(*genes);
    Random random;
    // A default Ranking is enough here, because with both probabilities 0 no individual is crossed
    // or mutated.
    CrossoverGn(*genes, Ranking{}, never, random);
    MutationGen(*genes, Ranking{}, never, random);
    for (int i = 0; i < never.NofPop; ++i)
        EXPECT_TRUE(sameIndividual(*genes, *before, i, never));

    // PrbMut 1: every individual but the elite has exactly one flipped gene per unknown.
    const RunConditions always = conditions(10, 2, 5, 1, 1);
    // Individual 4 is the elite here. The genes are still those in before, since the
    // zero-probability calls above changed nothing.
    const Ranking ranking{4, 0};
    MutationGen(*genes, ranking, always, random);
    for (int i = 0; i < always.NofPop; ++i) {
        for (int u = 0; u < always.NofUkw; ++u) {
            int flipped = 0;
            for (int b = 0; b < always.NofGen; ++b)
                flipped += (*genes)[u][i][b] != (*before)[u][i][b];
            EXPECT_EQ(flipped, i == ranking.elite ? 0 : 1);
        }
    }

    // PrbCrs 1: every slot makes NofPop exchanges, each drawing a trial, two partners and a point.
    Random crossing, replay;
    crossing.setSeed(11);
    replay.setSeed(11);
    CrossoverGn(*genes, ranking, always, crossing);
    // For 2 unknowns and 10 individuals this is 2·(1 + 4·10) = 82 draws.
    for (int draw = 0; draw < always.NofUkw * (1 + 4 * always.NofPop); ++draw)
        replay.nextReal();
    EXPECT_EQ(crossing.seed(), replay.seed());
}

TEST(GeneticOperators, ASingleIndividualIsNeverChanged)
{
    // With one individual, that individual is the elite, so probabilities of 1 must still leave it
    // unchanged.
    const RunConditions c = conditions(1, 3, 7, 1, 1);
    auto genes = randomPopulation(c, 8);
    const auto before = std::make_unique<TGeneTable>(*genes);
    Random random;
    GAOperation(*genes, fitnessOf({1}), c, random);
    EXPECT_TRUE(sameIndividual(*genes, *before, 0, c));
}

}  // namespace

}  // namespace zolva
