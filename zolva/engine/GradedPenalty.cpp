/*
 * Computes graded-penalty fitness in two steps. ConstraintViolation sums how far one point's
 * slacks fall below zero, and GradedFitness turns a generation's function values and those sums
 * into fitness, with every infeasible individual placed below a base taken from the whole
 * generation.
 */
#include "zolva/engine/GradedPenalty.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/FloatFaults.h"
#include "zolva/engine/ConstraintMethods.h"

namespace zolva {

Checked<Extended> ConstraintViolation(RunContext& run, const TUkwValues& values)
{
    Checked<Slacks> slacks = ConstraintSlacks(run, values, "graded penalty");
    if (slacks.faulty())
        return {0, std::move(slacks.fault)};
    Extended sum = 0;
    for (const Extended slack : slacks.value)
        if (slack < 0)
            sum = fp::checked(sum - slack, "graded penalty");
    return {sum};
}

void GradedFitness(const GradedGeneration& generation, int nofPop, TFitTable& fitness)
{
    bool anyFeasible = false;
    Extended lowestFeasible = 0;
    Extended lowest = 0;
    for (int i = 0; i < nofPop; ++i) {
        const Extended value = generation.values[i];
        // i == 0 seeds the overall minimum from the first individual, and anyFeasible does the
        // same for the feasible minimum, so no sentinel value is needed.
        if (i == 0 || value < lowest)
            lowest = value;
        if (generation.violations[i] == 0 && (!anyFeasible || value < lowestFeasible)) {
            lowestFeasible = value;
            anyFeasible = true;
        }
    }
    const Extended base = anyFeasible ? lowestFeasible : lowest;
    constexpr Extended below = -std::numeric_limits<Extended>::infinity();
    for (int i = 0; i < nofPop; ++i) {
        const Extended violation = generation.violations[i];
        if (violation == 0) {
            fitness[i] = generation.values[i];
            continue;
        }
        // A violation too small to change the base still ranks below every feasible individual.
        const Extended graded = fp::checked(base - violation, "graded penalty");
        // Example: with base 5 and violation 1E-30, base - violation rounds back to 5, so the next
        // representable value below 5 is taken instead.
        fitness[i] = graded < base ? graded : std::nextafter(base, below);
    }
}

}  // namespace zolva
