#pragma once
// One optimisation run: the random first generation, then breeding and evaluating generation
// after generation until the maximum generation, an evaluation failure or Escape.
#include <optional>

#include "platform/Random.h"
#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/ProgressLog.h"
#include "zolva/engine/RunCallbacks.h"
#include "zolva/engine/RunContext.h"
#include "zolva/engine/RunReport.h"
#include "zolva/engine/RunState.h"
#include "zolva/expression/Evaluation.h"

namespace zolva {

// How the generations of a run ended, the maximum generation they counted to (a resumed run's
// counts on from the run it continues), how many generations they evaluated whole and, when they
// stopped, the fault that stopped them.
struct GenerationsEnd {
    RunEnd end = RunEnd::Completed;
    int limit = 0;
    int evaluated = 0;
    std::optional<Fault> fault;
    // The best value rose in the last tenth of the generations counted (at least the last one):
    // the search had not settled when it ended.
    bool stillImproving = false;
    // Function evaluations of the generation that a fault stopped, the failing one included.
    int stoppedPart = 0;
};

// Whether the best value `after` a generation is a gain over `before` that a run counts as
// progress: more than a relative 1e-6, a change in the value's seventh digit, so that a search
// creeping at the resolution of its genes or settling its last digits does not count. The first
// best value found is a gain.
bool BestValueGained(Extended before, Extended after);

// Reseeds the generator and fills individuals 0..NofPop-1 with random genes.
void PopEmergenc(TGeneTable& genes, const RunConditions& c, Random& random);

// Evaluates individuals 0..NofPop-1 of generation `gen` in order: decodes each, applies the
// run's constraint method, records its fitness and keeps the best feasible one. Generation 0
// starts the best value at NoBestValue. Stops at the individual whose evaluation fails, with its
// fault. Where `made` is given, it receives the function evaluations made, the failing one
// included.
std::optional<Fault> Evaluations(int gen, TGeneTable& genes, TFitTable& fitness, Extended& bestVal,
                                 TUkwValues& bestSol, RunContext& run, int* made = nullptr);

// Runs the generations, reporting each one's percentage, polling Escape once per generation and
// handing on the best solution (once there is one) after every 100th generation and after the
// last one counted. A new run (`resume` false) starts from a random population and breeds
// MaxItr + 1 generations. A resumed run goes on from `state`, left by an earlier run of the same
// problem, for MaxItr more generations, exactly as that run would have gone on. `state` holds the
// run's state on return. With a progress `log`, a new run restarts it, and every generation
// evaluated whole is recorded in it (a resumed run adds to what the run it continues recorded).
GenerationsEnd ExecutionGA(RunContext& run, const RunCallbacks& callbacks, RunState& state,
                           bool resume, ProgressLog* log = nullptr);

// The same run with the robust search (RobustSearch.h) in place of the genetic algorithm: its
// population lives in state.Robust and state.Fitness holds its fitness as the chart reads it.
// Generation 0 is the random start; each further generation evaluates at most one point per
// individual, so a run evaluates at most NofPop × (MaxItr + 2) points.
GenerationsEnd ExecutionRobust(RunContext& run, const RunCallbacks& callbacks, RunState& state,
                               bool resume, ProgressLog* log = nullptr);

}  // namespace zolva
