#pragma once
// What a run leaves behind for a continued run: its population, the fitness of its last
// evaluation, its best solution, the random generator's state and the last generation bred.
#include <cstdint>

#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/RobustSearch.h"

namespace zolva {

// The best value before any individual has qualified.
inline constexpr Extended NoBestValue = -1E100L;

struct RunState {
    TGeneTable Genes;
    TFitTable Fitness;
    Extended BestVal = NoBestValue;
    TUkwValues BestSol{};
    std::uint32_t seed = 0;  // the random generator's state after the last draw
    int Gen = 0;  // the last generation bred and evaluated
    RobustPopulation Robust;  // the robust search's population; empty for the genetic algorithm
};

}  // namespace zolva
