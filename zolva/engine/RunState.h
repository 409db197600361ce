#pragma once
// What a run leaves behind for a continued run: its population, the fitness of its last
// evaluation, its best solution, the random generator's state and the last generation bred, and
// the problem it solved, so that a continuation can tell whether it still is the same problem.
#include <array>
#include <cstdint>
#include <string>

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
    std::int64_t RefineEvaluations = 0;  // function evaluations of the run's refinements
};

// The inputs that fix what a population means: a continuation needs them unchanged.
struct RunProblem {
    std::string function;
    std::array<bool, 2> constraintInUse{};
    std::array<std::string, 2> constraint;  // formula texts of the constraints in use
    std::array<std::string, 2> rightHand;  // right-hand texts of the constraints in use
    ConstraintMethod method = ConstraintMethod::None;
    bool robust = false;  // the robust search in place of the genetic algorithm
    UnknownsList unknowns{};
    int NofPop = 0;
    int NofGen = 0;
    std::array<Extended, UnknownSlots> MinVal{};
    std::array<Extended, UnknownSlots> MaxVal{};
};

}  // namespace zolva
