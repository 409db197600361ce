#pragma once
// The climbs of "Refine the best point": a feasible quasi-Newton climb that moves along the
// constraints and bounds that hold it back (a sequential quadratic programming method with an
// active set, written for at most five unknowns and two constraints).
//
// Why this method: the best point of a run lies near an optimum that is often held by one or two
// constraints. A search by trial steps along a few directions must move along a curved edge in
// steps it can only guess, and falls short there; the constraints' gradients tell exactly which
// moves stay on the edge. So each step:
// - finds the gradients of the function and of the constraints in force by forward differences
//   (one trial point per unknown, a step of 1E-8 of its range, into the bounds);
// - solves the quadratic model of the function (its curvature learnt from the gradients' changes,
//   damped BFGS on the Lagrangian) subject to the constraints linearised and the bounds, as a
//   small quadratic programme (SmallQp.h), for a step of at most a quarter of each range;
// - tries that step, then halves of it: a trial point that breaks a constraint is brought back by
//   Newton corrections with the gradients of the step's start (the least move that makes the
//   linearised slack of each constraint the step leans on what the linear model gives it there,
//   and of each constraint the point breaks four slack allowances), and is taken only when it
//   meets the constraints with the allowance and its value is greater.
// It works in units of each unknown's range. A start that breaks a constraint is first brought
// within the constraints by such corrections. The climb ends where no step gains even after the
// curvature has been forgotten, at its limit of trial points, on Escape, or where a gradient
// cannot be found.
#include "zolva/engine/TrialPoints.h"

namespace zolva {

// Climbs from `start`, first brought within the constraints by Newton steps where it breaks one,
// until `trials` has counted `limit` trial points; `trials` keeps the best point met.
void ClimbAlongConstraints(TrialPoints& trials, const TUkwValues& start, int limit);

}  // namespace zolva
