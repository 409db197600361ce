#pragma once
// One optimisation run: the random first generation, then breeding and evaluating generation
// after generation until the maximum generation, an evaluation failure or Escape.
#include <functional>

#include "platform/Random.h"
#include "zolva/engine/DisplayElements.h"
#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/ProgressLog.h"
#include "zolva/engine/RunContext.h"

namespace zolva {

// Shows a result: the count of unknowns, the best value, the values and the unknowns list.
using SolutionDisplay = std::function<void(int, Extended, const TUkwValues&, const UnknownsList&)>;

// The best value before any individual has qualified.
inline constexpr Extended NoBestValue = -1E100L;

// How a run ended: after its last generation, by Escape after `generation`, or stopped by a
// message while evaluating `generation`.
enum class RunEnd { Completed, Escaped, Stopped };
struct RunOutcome {
    RunEnd end = RunEnd::Completed;
    int generation = 0;

    bool operator==(const RunOutcome&) const = default;
};

// Reseeds the generator and fills individuals 0..NofPop-1 with random genes.
void PopEmergenc(TGeneTable& genes, const RunConditions& c, Random& random);

// Evaluates individuals 0..NofPop-1 of generation `gen` in order: decodes each, applies the
// run's constraint method, records its fitness and keeps the best feasible one. Generation 0
// starts the best value at NoBestValue. Stops at the individual whose evaluation sets
// `stopFlag`.
void Evaluations(int gen, TGeneTable& genes, TFitTable& fitness, Extended& bestVal,
                 TUkwValues& bestSol, RunContext& run, bool& stopFlag);

// Compiles the function and the constraints in use into the formula window, then runs the
// generations, moving the gauge, polling Escape once per generation and showing the best
// solution after every 100th generation and after generation MaxItr. With a `progress` log, the
// fresh population restarts it and every generation evaluated whole is recorded in it.
RunOutcome ExecutionGA(const DisplayElements& elements, const RunConditions& c,
                       UnknownsList unknowns, Random& random, const SolutionDisplay& displaySols,
                       ProgressLog* progress = nullptr);

}  // namespace zolva
