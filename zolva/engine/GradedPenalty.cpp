#include "zolva/engine/GradedPenalty.h"

#include <cmath>
#include <limits>

#include "platform/FloatFaults.h"

namespace zolva {

Extended ConstraintViolation(RunContext& run, const TUkwValues& values, bool& stopFlag)
{
    const std::array<Extended, 2>& rightHands = run.constraints.rightHands();
    Extended sum = 0;
    for (int k = 1; k <= 2; ++k) {
        if (!run.constraints.inUse(k))
            continue;
        const Extended g = run.constraints.formula(k).evaluate(run.conditions.NofUkw, run.unknowns,
                                                               values, stopFlag, run.dialogs);
        if (stopFlag)
            return 0;
        const Extended excess = fp::checked(g - rightHands[k - 1], "graded penalty");
        if (excess > 0)
            sum = fp::checked(sum + excess, "graded penalty");
    }
    return sum;
}

void GradedFitness(const GradedGeneration& generation, int nofPop, TFitTable& fitness)
{
    bool anyFeasible = false;
    Extended lowestFeasible = 0;
    Extended lowest = 0;
    for (int i = 0; i < nofPop; ++i) {
        const Extended value = generation.values[i];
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
        fitness[i] = graded < base ? graded : std::nextafter(base, below);
    }
}

}  // namespace zolva
