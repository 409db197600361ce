#include "GeneticOperators.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "FloatFaults.h"

namespace {

// Below this sum of shifted fitness values every individual gets the same share.
constexpr Extended NegligibleSum = 1E-15L;

// Cumulative selection thresholds. The first one is the elite's share; the others add each
// individual's share in individual order.
std::vector<Extended> selectionThresholds(const TFitTable& fitness, const Ranking& ranking,
                                          int nofPop)
{
    std::vector<Extended> shifted(nofPop);
    Extended sum = 0;
    for (int i = 0; i < nofPop; ++i) {
        shifted[i] = fitness[i] - ranking.lowest;
        sum += shifted[i];
    }
    fp::checked(sum, "roulette selection");
    std::vector<Extended> thresholds(nofPop);
    if (std::fabs(sum) > NegligibleSum) {
        thresholds[0] = shifted[ranking.elite] / sum;
        for (int k = 1; k < nofPop; ++k)
            thresholds[k] = thresholds[k - 1] + shifted[k] / sum;
    } else {
        std::fill(thresholds.begin(), thresholds.end(), Extended{1} / nofPop);
    }
    return thresholds;
}

void copyGenes(const TGeneString& from, TGeneString& to, int count)
{
    std::copy_n(from.begin(), count, to.begin());
}

} // namespace

Ranking HighFitSort(const TFitTable& fitness, int nofPop)
{
    Ranking ranking;
    if (nofPop < 1)
        return ranking;
    ranking.lowest = fitness[0];
    for (int i = 1; i < nofPop; ++i) {
        if (fitness[i] > fitness[ranking.elite])
            ranking.elite = i;
        ranking.lowest = std::min(ranking.lowest, fitness[i]);
    }
    return ranking;
}

void RouletteSel(TGeneTable& genes, const TFitTable& fitness, const Ranking& ranking,
                 const RunConditions& c, Random& random)
{
    const int n = c.NofPop;
    if (n < 1)
        return;
    const std::vector<Extended> thresholds = selectionThresholds(fitness, ranking, n);
    const auto snapshot = std::make_unique_for_overwrite<TGeneTable>();
    for (int u = 0; u < c.NofUkw; ++u)
        for (int i = 0; i < n; ++i)
            copyGenes(genes[u][i], (*snapshot)[u][i], c.NofGen);

    for (int i = 0; i < n; ++i) {
        if (i == ranking.elite)
            continue;
        for (int k = 0; k < n; ++k) {
            if (random.nextReal() < thresholds[k]) {
                for (int u = 0; u < c.NofUkw; ++u)
                    copyGenes((*snapshot)[u][k], genes[u][i], c.NofGen);
                break;
            }
        }
    }
}

void CrossoverGn(TGeneTable& genes, const Ranking& ranking, const RunConditions& c,
                 Random& random)
{
    const int n = c.NofPop;
    for (int u = 0; u < c.NofUkw; ++u) {
        if (random.nextReal() > c.PrbCrs)
            continue;
        for (int trial = 0; trial < n; ++trial) {
            if (!(random.nextReal() < c.PrbCrs))
                continue;
            const auto a = static_cast<int>(random.nextBelow(n));
            const auto b = static_cast<int>(random.nextBelow(n));
            const auto point = static_cast<int>(random.nextBelow(c.NofGen - 1));
            const TGeneString kept = genes[u][a];
            if (a != ranking.elite)
                copyGenes(genes[u][b], genes[u][a], point + 1);
            if (b != ranking.elite)
                copyGenes(kept, genes[u][b], point + 1);
        }
    }
}

void MutationGen(TGeneTable& genes, const Ranking& ranking, const RunConditions& c,
                 Random& random)
{
    for (int i = 0; i < c.NofPop; ++i) {
        if (i == ranking.elite || random.nextReal() > c.PrbMut)
            continue;
        for (int u = 0; u < c.NofUkw; ++u) {
            if (random.nextReal() < c.PrbMut) {
                std::uint8_t& gene = genes[u][i][random.nextBelow(c.NofGen)];
                gene = gene == 1 ? 0 : 1;
            }
        }
    }
}

void GAOperation(TGeneTable& genes, const TFitTable& fitness, const RunConditions& c,
                 Random& random)
{
    const Ranking ranking = HighFitSort(fitness, c.NofPop);
    RouletteSel(genes, fitness, ranking, c, random);
    CrossoverGn(genes, ranking, c, random);
    MutationGen(genes, ranking, c, random);
}
