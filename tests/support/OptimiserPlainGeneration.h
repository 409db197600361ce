/*
 * GAOperation ranks the population by fitness, then rewrites the gene table in three passes:
 * selection, crossover and mutation. Each pass leaves the individual ranked first, order[0], as it
 * was. Evaluations then decodes every individual into unknown values and applies the run's
 * constraint method, which either replaces breaking values and writes them back into the genes or
 * penalises the fitness. It then evaluates the function and keeps the best value from individuals
 * neither replaced nor penalised. Every random draw comes from the one Random passed in, so the
 * count and order of draws decide what is bred.
 */
#pragma once
// One generation of the optimiser written plainly, step by step as the algorithm is described:
// a full selection sort into a rank order, a snapshot of the population, decoding through a
// chromosome copy with the level summed in Extended powers of two. The benchmark compares the
// engine against it on the same run and checks that both breed identical populations.
#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/Random.h"
#include "zolva/engine/ChromosomeCode.h"
#include "zolva/engine/ConstraintMethods.h"
#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/GenerationLoop.h"
#include "zolva/engine/RunContext.h"

namespace zolva {

namespace plain {

using TOrderTable = std::array<int, PopulationCapacity>;

// A selection sort over indices leaves order[r] holding the index of the r-th fittest. For fitness
// {3,7,5} order becomes {1,2,0}.
inline void HighFitSort(const TFitTable& fitness, TOrderTable& order, int n)
{
    for (int r = 0; r < n; ++r)
        order[r] = r;
    for (int p = 0; p < n - 1; ++p) {
        int best = p;
        for (int q = p + 1; q < n; ++q)
            if (fitness[order[q]] > fitness[order[best]])
                best = q;
        std::swap(order[p], order[best]);
    }
}

inline void RouletteSel(TGeneTable& genes, TFitTable fitness, const TOrderTable& order,
                        const RunConditions& c, Random& random)
{
    const int n = c.NofPop;
    // Subtracting the lowest fitness, at order[n-1], makes every shifted value zero or more.
    const Extended lowest = fitness[order[n - 1]];
    TFitTable shifted{};
    for (int i = 0; i < n; ++i)
        shifted[i] = fitness[i] - lowest;
    Extended sum = 0;
    for (int i = 0; i < n; ++i)
        sum += shifted[i];
    TFitTable thresholds{};
    // When all fitness values are equal the sum is near zero, and every threshold becomes 1/n
    // instead of dividing by it.
    if (std::fabs(sum) > 1E-15L) {
        thresholds[0] = shifted[order[0]] / sum;
        for (int k = 1; k < n; ++k)
            thresholds[k] = thresholds[k - 1] + shifted[k] / sum;
    } else {
        for (int k = 0; k < n; ++k)
            thresholds[k] = Extended{1} / n;
    }
    // Copies come from the snapshot, so an individual overwritten earlier in the loop still passes
    // on its old genes.
    const auto snapshot = std::make_unique<TGeneTable>();
    for (int u = 0; u < c.NofUkw; ++u)
        for (int i = 0; i < n; ++i)
            for (int b = 0; b < c.NofGen; ++b)
                (*snapshot)[u][i][b] = genes[u][i][b];
    // Each individual except the fittest draws once per k and copies the first k whose threshold
    // exceeds the draw. If no draw does, it keeps its own genes.
    for (int i = 0; i < n; ++i) {
        if (i == order[0])
            continue;
        for (int k = 0; k < n; ++k) {
            if (random.nextReal() < thresholds[k]) {
                for (int u = 0; u < c.NofUkw; ++u)
                    for (int b = 0; b < c.NofGen; ++b)
                        genes[u][i][b] = (*snapshot)[u][k][b];
                break;
            }
        }
    }
}

inline void CrossoverGn(TGeneTable& genes, const TOrderTable& order, const RunConditions& c,
                        Random& random)
{
    const int n = c.NofPop;
    for (int u = 0; u < c.NofUkw; ++u) {
        // One draw above PrbCrs skips an unknown entirely; otherwise n trials each cross with
        // probability PrbCrs.
        if (random.nextReal() > c.PrbCrs)
            continue;
        for (int trial = 0; trial < n; ++trial) {
            if (random.nextReal() < c.PrbCrs) {
                const int a = static_cast<int>(random.nextBelow(n));
                const int b = static_cast<int>(random.nextBelow(n));
                const int point = static_cast<int>(random.nextBelow(c.NofGen - 1));
                // kept holds a's head before it is overwritten, so b receives a's original genes.
                // Where a or b is the fittest, that side is left alone and the swap becomes a
                // one-way copy.
                TGeneString kept{};
                for (int g = 0; g < c.NofGen; ++g)
                    kept[g] = genes[u][a][g];
                if (a != order[0])
                    for (int g = 0; g <= point; ++g)
                        genes[u][a][g] = genes[u][b][g];
                if (b != order[0])
                    for (int g = 0; g <= point; ++g)
                        genes[u][b][g] = kept[g];
            }
        }
    }
}

inline void MutationGen(TGeneTable& genes, const TOrderTable& order, const RunConditions& c,
                        Random& random)
{
    for (int i = 0; i < c.NofPop; ++i) {
        if (i == order[0])
            continue;
        // Mutation takes two draws against PrbMut: one for whether the individual mutates at all,
        // then one per unknown to flip one randomly chosen bit.
        if (random.nextReal() > c.PrbMut)
            continue;
        for (int u = 0; u < c.NofUkw; ++u) {
            if (random.nextReal() < c.PrbMut) {
                const int p = static_cast<int>(random.nextBelow(c.NofGen));
                genes[u][i][p] = genes[u][i][p] == 1 ? 0 : 1;
            }
        }
    }
}

inline void GAOperation(TGeneTable& genes, const TFitTable& fitness, const RunConditions& c,
                        Random& random)
{
    // The sort runs once, before the passes, so all three guard the same order[0] while selection
    // changes which genes sit at each index.
    TOrderTable order{};
    HighFitSort(fitness, order, c.NofPop);
    RouletteSel(genes, fitness, order, c, random);
    CrossoverGn(genes, order, c, random);
    MutationGen(genes, order, c, random);
}

// An Extended integer power by repeated squaring, exact for powers of two.
inline Extended integerPower(Extended base, int exponent)
{
    // For exponent 5, binary 101, result gathers base^1 and base^4 as the exponent shifts right
    // and base squares.
    Extended result = 1;
    for (; exponent > 0; exponent >>= 1, base *= base)
        if (exponent & 1)
            result *= base;
    return result;
}

// The chromosome is taken by value, so the bit transform below rewrites only this copy.
inline void DecodeToVal(TChromosome chromosome, TUkwValues& values, const RunConditions& c)
{
    const int g = c.NofGen;
    for (int u = 0; u < c.NofUkw; ++u) {
        // Working left to right, each bit becomes 1 where it equals the already transformed bit
        // before it, else 0. So bits 1,0,1 become 1,0,0.
        for (int b = 0; b + 1 < g; ++b)
            chromosome[u][b + 1] = chromosome[u][b] == chromosome[u][b + 1] ? 1 : 0;
        Extended level = 0;
        for (int b = 0; b < g; ++b)
            if (chromosome[u][b] == 1)
                level = integerPower(2, g - 1 - b) + level;
        // level runs from 0 to 2^g-1. With g 3, level 4, MinVal 0 and MaxVal 7, the value is 4/7*7
        // = 4.
        values[u] = level / (integerPower(2, g) - 1) * (c.MaxVal[u] - c.MinVal[u]) + c.MinVal[u];
    }
}

inline std::optional<Fault> Evaluations(int gen, TGeneTable& genes, TFitTable& fitness,
                                        Extended& bestVal, TUkwValues& bestSol, RunContext& run)
{
    const RunConditions& c = run.conditions;
    // The first generation resets the best value, so no earlier best carries over.
    if (gen == 0)
        bestVal = NoBestValue;
    for (int i = 0; i < c.NofPop; ++i) {
        // Each individual's genes are copied out, decoded, and written back only when the discard
        // method replaced its values.
        TChromosome chromosome{};
        for (int u = 0; u < c.NofUkw; ++u)
            for (int b = 0; b < c.NofGen; ++b)
                chromosome[u][b] = genes[u][i][b];
        TUkwValues values{};
        plain::DecodeToVal(chromosome, values, c);
        bool constraintFlag = false;
        if (run.method == ConstraintMethod::Discard) {
            const Checked<bool> replaced = DiscardGene(run, values);
            if (replaced.faulty())
                return replaced.fault;
            constraintFlag = replaced.value;
            if (constraintFlag) {
                // The chromosome is rebuilt from the replacement values, keeping genes and values
                // in step for the next generation.
                EncodeFrVal(chromosome, values, c);
                for (int u = 0; u < c.NofUkw; ++u)
                    for (int b = 0; b < c.NofGen; ++b)
                        genes[u][i][b] = chromosome[u][b];
            }
        }
        const Evaluation evaluation = run.function.evaluate(c.NofUkw, run.unknowns, values);
        // A fault from any step returns at once; individuals after it keep their previous fitness.
        if (evaluation.faulty())
            return evaluation.fault;
        Extended f = evaluation.value;
        if (run.method == ConstraintMethod::Penalty) {
            const Checked<Penalised> penalty = PenaltyFunc(run, values, f, bestVal);
            if (penalty.faulty())
                return penalty.fault;
            f = penalty.value.value;
            constraintFlag = penalty.value.penalised;
        }
        // A replaced or penalised individual still gets its fitness but never becomes the best. On
        // equal values, the first one found stays best.
        if (!constraintFlag && f > bestVal) {
            bestVal = f;
            for (int u = 0; u < c.NofUkw; ++u)
                bestSol[u] = values[u];
        }
        fitness[i] = f;
    }
    return std::nullopt;
}

}  // namespace plain

}  // namespace zolva
