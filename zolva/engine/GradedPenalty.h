#pragma once
// Graded penalty: a feasible individual keeps its function value as its fitness; an infeasible
// one gets the lowest feasible value of the generation (the lowest value of all when none is
// feasible) minus the sum of the amounts by which it exceeds the constraints in force. Any
// feasible individual so ranks above any infeasible one, and a smaller violation above a larger.
#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/RunContext.h"
#include "zolva/expression/Evaluation.h"

namespace zolva {

// The fitness of every individual of a generation, and by how much each breaks the constraints.
struct GradedGeneration {
    TFitTable values;  // function values
    TFitTable violations;  // 0 for a feasible individual
};

// The sum over the constraints in force of the excess g - R where the formula's value g exceeds
// its right-hand value R (g = R counts as met, as in the penalty method): the negated slacks
// below 0. Faulty where a constraint fails to evaluate.
Checked<Extended> ConstraintViolation(RunContext& run, const TUkwValues& values);

// Fills fitness[0..nofPop-1] from the generation's values and violations.
void GradedFitness(const GradedGeneration& generation, int nofPop, TFitTable& fitness);

}  // namespace zolva
