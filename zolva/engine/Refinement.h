#pragma once
// "Refine the best point": a local search after the generations that moves a run's best point to
// better points within the bounds that meet the constraints. It needs no derivatives of the
// formulas, and runs in stages within one budget of RefineBudget trial points:
// - a quasi-Newton climb from the best point along the constraints and bounds that hold it back,
//   from gradients found by finite differences (ConstrainedClimb.h): it finishes smooth problems,
//   also where one or two constraints hold the optimum, in a few hundred trial points;
// - climbs of at most 150 trial points each from random points of the box while 600 trial points
//   are left, then a further climb from the best point met when one of them did better: a narrow
//   basin next to the run's (such as the tip of a wedge between two constraints) is often missed
//   by the generations but reached from some random start. The points come from a generator of
//   their own that starts where the run's ended, so the run's generator draws nothing here and a
//   seed still repeats a refined run;
// - then Rosenbrock's method of rotating directions from the best point met, which needs no
//   smoothness. Along each of n orthonormal directions (at first the unknowns' own axes, in units
//   of each unknown's range) it tries one step: a better point is taken and that direction's step
//   grows threefold, otherwise the step is halved and reversed. Once every direction has both
//   gained and failed, the directions turn so that the first one points along the way gained
//   since the last turn, which lets the search follow curved valleys and the edges of
//   constraints. Where constraints are in force it first climbs the function plus a falling
//   logarithmic barrier on them. A climb ends when every step is below 1E-12 of its range; a
//   climb that gained anything starts again from the axes.
// The refinement ends when the budget is spent, when the last stage gains nothing, or on Escape.
//
// A trial point is clamped into the bounds. It is taken only when it meets the constraints in
// force as the run's method counts them, with a slack of SlackAllowance besides, and its value is
// greater than the best so far, evaluated with the run's compiled formulas. A trial point whose
// evaluation fails (the expression engine's error, or a floating-point fault such as a division
// by zero) is rejected like a worse one, without a message.
#include <functional>

#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/RunContext.h"
#include "zolva/engine/TrialPoints.h"

namespace zolva {

// Refines the feasible point `point` of value `value`; the result is never worse than it, unless
// `point` leaves less than the slack allowance on a constraint: then the result is the best point
// met that leaves it (`point` itself only where none does).
// `escapePressed` is polled once per step of a climb and per sweep over the directions.
Refined RefineBest(RunContext& run, Extended value, const TUkwValues& point,
                   const std::function<bool()>& escapePressed);

}  // namespace zolva
