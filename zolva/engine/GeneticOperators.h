#pragma once
// Breeding one generation in place: ranking, roulette selection, crossover and mutation. The
// elite (the first individual of the highest fitness) is never changed. The operators work on
// the genes as stored and draw from the program's random generator in a fixed order.
#include "platform/Random.h"
#include "zolva/engine/EngineTypes.h"

namespace zolva {

// What breeding needs of the rank order: its first individual and its lowest fitness.
struct Ranking {
    int elite = 0;  // the lowest-numbered individual of the highest fitness
    Extended lowest = 0;  // the lowest fitness
};

Ranking HighFitSort(const TFitTable& fitness, int nofPop);

// Refills every individual but the elite with a copy of an individual drawn by roulette from the
// population as it was before the call.
void RouletteSel(TGeneTable& genes, const TFitTable& fitness, const Ranking& ranking,
                 const RunConditions& c, Random& random);

// Exchanges leading gene segments of one unknown between random pairs of individuals.
void CrossoverGn(TGeneTable& genes, const Ranking& ranking, const RunConditions& c, Random& random);

// Flips at most one gene per unknown of each individual but the elite.
void MutationGen(TGeneTable& genes, const Ranking& ranking, const RunConditions& c, Random& random);

// Breeds the next generation from the population and the fitness of the latest evaluation.
void GAOperation(TGeneTable& genes, const TFitTable& fitness, const RunConditions& c,
                 Random& random);

}  // namespace zolva
