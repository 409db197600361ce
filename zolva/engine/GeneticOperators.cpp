#include "zolva/engine/GeneticOperators.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/FloatFaults.h"
#include "zolva/engine/DrawLimit.h"

namespace zolva {

namespace {

// Below this sum of shifted fitness values every individual gets the same share.
constexpr Extended NegligibleSum = 1E-15L;

// Cumulative selection thresholds, as limits of the draws that pass them, worked out as far as
// the draws reach. The first threshold is the elite's share; the others add each individual's
// share in individual order.
class SelectionLimits {
public:
    SelectionLimits(const TFitTable& fitness, const Ranking& ranking, int nofPop)
        : shifted_(nofPop), limits_(nofPop)
    {
        for (int i = 0; i < nofPop; ++i) {
            shifted_[i] = fitness[i] - ranking.lowest;
            sum_ += shifted_[i];
        }
        fp::checked(sum_, "roulette selection");
        if (std::fabs(sum_) > NegligibleSum) {
            threshold_ = shifted_[ranking.elite] / sum_;
            limits_[0] = drawLimit(threshold_);
            ready_ = 1;
        } else {
            std::fill(limits_.begin(), limits_.end(), drawLimit(Extended{1} / nofPop));
            ready_ = nofPop;
        }
    }

    int size() const { return static_cast<int>(limits_.size()); }

    std::uint64_t operator[](int k)
    {
        for (; ready_ <= k; ++ready_) {
            threshold_ = threshold_ + shifted_[ready_] / sum_;
            limits_[ready_] = drawLimit(threshold_);
        }
        return limits_[k];
    }

private:
    std::vector<Extended> shifted_;
    std::vector<std::uint64_t> limits_;
    Extended sum_ = 0;
    Extended threshold_ = 0;  // the last threshold worked out
    int ready_ = 0;  // how many limits are worked out
};

// The individual whose genes individual i receives: the first k whose own draw passes its
// threshold, or i itself when none does.
int rouletteDraw(int i, SelectionLimits& limits, Random& random)
{
    for (int k = 0; k < limits.size(); ++k)
        if (drawsBelow(random, limits[k]))
            return k;
    return i;
}

void copyGenes(const TGeneString& from, TGeneString& to, int count)
{
    std::copy_n(from.begin(), count, to.begin());
}

}  // namespace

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
    SelectionLimits limits(fitness, ranking, n);
    std::vector<int> sources(n);
    for (int i = 0; i < n; ++i)
        sources[i] = i == ranking.elite ? i : rouletteDraw(i, limits, random);

    // Each individual receives the genes its source had before any was overwritten: sources that
    // receive new genes themselves are set aside first.
    const int rowLength = c.NofUkw * c.NofGen;
    std::vector<int> asideRow(n, -1);
    int asideRows = 0;
    for (int i = 0; i < n; ++i) {
        const int k = sources[i];
        if (k != i && sources[k] != k && asideRow[k] < 0)
            asideRow[k] = asideRows++;
    }
    std::vector<std::uint8_t> aside(static_cast<std::size_t>(asideRows) * rowLength);
    // Where unknown u's genes of source k lie aside.
    const auto asideGenes = [&](int k, int u) {
        return aside.begin() +
               (std::ptrdiff_t{asideRow[k]} * rowLength + std::ptrdiff_t{u} * c.NofGen);
    };
    for (int k = 0; k < n; ++k)
        if (asideRow[k] >= 0)
            for (int u = 0; u < c.NofUkw; ++u)
                std::copy_n(genes[u][k].begin(), c.NofGen, asideGenes(k, u));
    for (int i = 0; i < n; ++i) {
        const int k = sources[i];
        if (k == i)
            continue;
        for (int u = 0; u < c.NofUkw; ++u) {
            if (asideRow[k] >= 0)
                std::copy_n(asideGenes(k, u), c.NofGen, genes[u][i].begin());
            else
                copyGenes(genes[u][k], genes[u][i], c.NofGen);
        }
    }
}

void CrossoverGn(TGeneTable& genes, const Ranking& ranking, const RunConditions& c, Random& random)
{
    const int n = c.NofPop;
    const std::uint64_t trialLimit = drawLimit(c.PrbCrs);
    for (int u = 0; u < c.NofUkw; ++u) {
        if (random.nextReal() > c.PrbCrs)
            continue;
        for (int trial = 0; trial < n; ++trial) {
            if (!drawsBelow(random, trialLimit))
                continue;
            const auto a = static_cast<int>(random.nextBelow(n));
            const auto b = static_cast<int>(random.nextBelow(n));
            const auto point = static_cast<int>(random.nextBelow(c.NofGen - 1));
            // a receives b's leading genes and b receives a's, unless it is the elite; with a = b
            // nothing changes.
            const auto first = genes[u][a].begin();
            const auto second = genes[u][b].begin();
            if (a == b)
                continue;
            if (a != ranking.elite && b != ranking.elite)
                std::swap_ranges(first, first + point + 1, second);
            else if (a != ranking.elite)
                std::copy_n(second, point + 1, first);
            else if (b != ranking.elite)
                std::copy_n(first, point + 1, second);
        }
    }
}

void MutationGen(TGeneTable& genes, const Ranking& ranking, const RunConditions& c, Random& random)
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

}  // namespace zolva
