#pragma once
// Refinement of a run's best point by a local search that needs no derivatives: Rosenbrock's
// method of rotating directions. Along each of n orthonormal directions (at first the unknowns'
// own axes, in units of each unknown's range) it tries one step: a better point is taken and that
// direction's step grows threefold, otherwise the step is halved and reversed. Once every
// direction has both gained and failed, the directions turn so that the first one points along
// the way gained since the last turn, which lets the search follow curved valleys and the edges
// of constraints. The search ends when every step is below 1E-12 of its range, after a fixed
// number of trial points, or on Escape; a search that gained anything starts again from the axes.
//
// A trial point is clamped into the bounds. It is taken only when it meets the constraints in
// force as the run's method counts them and its value is greater than the best so far, evaluated
// with the run's compiled formulas. A trial point whose evaluation fails (the expression engine's
// error, or a floating-point fault such as a division by zero) is rejected like a worse one,
// without a message.
#include <functional>

#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/RunContext.h"

namespace zolva {

// The most trial points one refinement evaluates.
inline constexpr int RefineBudget = 2000;

struct Refined {
    Extended value;
    TUkwValues point;
    int evaluations;  // trial points evaluated
    bool escaped = false;  // Escape stopped the search
};

// Refines the feasible point `point` of value `value`; the result is never worse than it.
// `escapePressed` is polled once per sweep over the directions.
Refined RefineBest(RunContext& run, Extended value, const TUkwValues& point,
                   const std::function<bool()>& escapePressed);

}  // namespace zolva
