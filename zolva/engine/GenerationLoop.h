#pragma once
// One optimisation run: the random first generation, then breeding and evaluating generation
// after generation until the maximum generation, an evaluation failure or Escape.
#include <functional>

#include "platform/Random.h"
#include "shared/Logic/Elements.h"
#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/ProgressLog.h"
#include "zolva/engine/RunContext.h"
#include "zolva/engine/RunReport.h"
#include "zolva/engine/RunState.h"

namespace zolva {

// Shows a result: the count of unknowns, the best value, the values and the unknowns list.
using SolutionDisplay = std::function<void(int, Extended, const TUkwValues&, const UnknownsList&)>;

// How the generations of a run ended, the maximum generation they counted to (a resumed run's
// counts on from the run it continues) and how many generations they evaluated whole.
struct GenerationsEnd {
    RunEnd end = RunEnd::Completed;
    int limit = 0;
    int evaluated = 0;
};

// Reseeds the generator and fills individuals 0..NofPop-1 with random genes.
void PopEmergenc(TGeneTable& genes, const RunConditions& c, Random& random);

// Evaluates individuals 0..NofPop-1 of generation `gen` in order: decodes each, applies the
// run's constraint method, records its fitness and keeps the best feasible one. Generation 0
// starts the best value at NoBestValue. Stops at the individual whose evaluation sets
// `stopFlag`.
void Evaluations(int gen, TGeneTable& genes, TFitTable& fitness, Extended& bestVal,
                 TUkwValues& bestSol, RunContext& run, bool& stopFlag);

// Runs the generations, moving the gauge, polling Escape once per generation and showing the best
// solution (once there is one) after every 100th generation and after the last one counted.
// A new run (`resume` false) starts from a random population and breeds MaxItr + 1 generations.
// A resumed run goes on from `state`, left by an earlier run of the same problem, for MaxItr more
// generations, exactly as that run would have gone on. `state` holds the run's state on return.
// With a `progress` log, a new run restarts it, and every generation evaluated whole is recorded
// in it (a resumed run adds to what the run it continues recorded).
GenerationsEnd ExecutionGA(Gauge& gauge, RunContext& run, const SolutionDisplay& displaySols,
                           RunState& state, bool resume, ProgressLog* progress = nullptr);

// The same run with the robust search (RobustSearch.h) in place of the genetic algorithm: its
// population lives in state.Robust and state.Fitness holds its fitness as the chart reads it.
// Generation 0 is the random start; each further generation evaluates at most one point per
// individual, so a run evaluates at most NofPop × (MaxItr + 2) points.
GenerationsEnd ExecutionRobust(Gauge& gauge, RunContext& run, const SolutionDisplay& displaySols,
                               RunState& state, bool resume, ProgressLog* progress = nullptr);

}  // namespace zolva
