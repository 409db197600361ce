#pragma once
// The two ways a run honours the constraints "formula < right-hand value", and the constraints'
// slacks. A constraint that fails to evaluate makes the call's result faulty, with the
// evaluator's messages, and ends the call.
#include <array>
#include <string_view>

#include "platform/Random.h"
#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/RunContext.h"
#include "zolva/expression/Evaluation.h"

namespace zolva {

inline constexpr const char* NoFeasibleSolutionMessage =
    "No feasible solution can be found: none of 1000 points drawn at random within the bounds met "
    "the constraints (Discard and generate). Check the constraints and the bounds; where points "
    "that meet them are rare rather than absent, the Graded penalty may find them.";

// A function value after the penalty method, and whether it was penalised.
struct Penalised {
    Extended value = 0;
    bool penalised = false;
};

// Penalty method: each violated constraint divides the function value `f` by the square of its
// violation and caps it at `bestVal`.
Checked<Penalised> PenaltyFunc(RunContext& run, const TUkwValues& values, Extended f,
                               Extended bestVal);

// Discard-and-generate method: replaces the values by random ones until they satisfy every
// constraint in force with a margin of 1E-15; the result tells whether it replaced them. After
// 1000 failed checks it gives up with the fault NoFeasibleSolutionMessage.
Checked<bool> DiscardGene(RunContext& run, TUkwValues& values);

// The slack R - g of each constraint in force (at k - 1), R its right-hand value and g its
// formula's value at `values`; 0 for a constraint not in force. `what` names the computation in
// the message of a slack that overflows.
using Slacks = std::array<Extended, 2>;
Checked<Slacks> ConstraintSlacks(RunContext& run, const TUkwValues& values,
                                 std::string_view what = "constraint");

// Whether the slacks meet every constraint in force as the run's method counts it: the discard
// method needs a slack of 1E-15, the penalty methods one of 0; without a method nothing is in
// force.
bool MeetsConstraints(const RunContext& run, const Slacks& slacks);
// Whether constraint k's slack meets it as the run's method counts it (the method None too).
bool MeetsConstraint(const RunContext& run, Extended slack);

// Replaces slots 0..NofUkw-1 by uniform random values within their bounds.
void NewValueGen(TUkwValues& values, const RunConditions& c, Random& random);

}  // namespace zolva
