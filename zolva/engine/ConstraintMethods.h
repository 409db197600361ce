#pragma once
// The two ways a run honours the constraints "formula < right-hand value".
#include "platform/Random.h"
#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/RunContext.h"

namespace zolva {

inline constexpr const char* NoFeasibleSolutionMessage =
    "No feasible solution can be found. Try again. or use Penalty Function method";

// Penalty method: each violated constraint divides the function value `f` by the square of its
// violation and caps it at `bestVal`; sets `constraintFlag` when it penalised. A constraint that
// fails to evaluate sets `stopFlag` and ends the call.
void PenaltyFunc(RunContext& run, const TUkwValues& values, Extended& f, Extended bestVal,
                 bool& constraintFlag, bool& stopFlag);

// Discard-and-generate method: replaces the values by random ones until they satisfy every
// constraint in force with a margin of 1E-15, and sets `constraintFlag` when it replaced them.
// After 1000 failed checks it shows NoFeasibleSolutionMessage and sets `stopFlag`.
void DiscardGene(RunContext& run, TUkwValues& values, bool& constraintFlag, bool& stopFlag);

// The slack R - g of each constraint in force (at k - 1), R its right-hand value and g its
// formula's value at `values`; 0 for a constraint not in force. A constraint that fails to
// evaluate sets `stopFlag` and ends the call.
std::array<Extended, 2> ConstraintSlacks(RunContext& run, const TUkwValues& values, bool& stopFlag);

// Whether the slacks meet every constraint in force as the run's method counts it: the discard
// method needs a slack of 1E-15, the penalty methods one of 0; without a method nothing is in
// force.
bool MeetsConstraints(const RunContext& run, const std::array<Extended, 2>& slacks);

// Replaces slots 0..NofUkw-1 by uniform random values within their bounds.
void NewValueGen(TUkwValues& values, const RunConditions& c, Random& random);

}  // namespace zolva
