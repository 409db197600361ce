#include "zolva/engine/ConstraintMethods.h"

#include "platform/FloatFaults.h"

namespace zolva {

namespace {

constexpr Extended DiscardMargin = 1E-15L;
constexpr int DiscardPasses = 1000;

Extended constraintValue(RunContext& run, int k, const TUkwValues& values, bool& stopFlag)
{
    return run.constraints.formula(k).evaluate(run.conditions.NofUkw, run.unknowns, values,
                                               stopFlag, run.dialogs);
}

}  // namespace

void PenaltyFunc(RunContext& run, const TUkwValues& values, Extended& f, Extended bestVal,
                 bool& constraintFlag, bool& stopFlag)
{
    constraintFlag = false;
    const std::array<Extended, 2>& rightHands = run.constraints.rightHands();
    for (int k = 1; k <= 2; ++k) {
        if (!run.constraints.inUse(k))
            continue;
        const Extended g = constraintValue(run, k, values, stopFlag);
        if (stopFlag)
            return;
        const Extended d = fp::checked(rightHands[k - 1] - g, "penalty");
        if (d < 0) {
            constraintFlag = true;
            const Extended q = (1 - d) / d + 1;
            f = fp::checked((q * f) * q, "penalty");
            if (f > bestVal)
                f = bestVal;
        }
    }
}

void DiscardGene(RunContext& run, TUkwValues& values, bool& constraintFlag, bool& stopFlag)
{
    constraintFlag = false;
    const std::array<Extended, 2>& rightHands = run.constraints.rightHands();
    for (int passes = 1;; ++passes) {
        if (passes > DiscardPasses) {
            run.dialogs.showMessage(NoFeasibleSolutionMessage);
            stopFlag = true;
            return;
        }
        bool violated = false;
        for (int k = 1; k <= 2 && !violated; ++k) {
            if (!run.constraints.inUse(k))
                continue;
            const Extended g = constraintValue(run, k, values, stopFlag);
            if (stopFlag)
                return;
            violated = rightHands[k - 1] - g < DiscardMargin;
        }
        if (!violated)
            return;
        NewValueGen(values, run.conditions, run.random);
        constraintFlag = true;
    }
}

std::array<Extended, 2> ConstraintSlacks(RunContext& run, const TUkwValues& values, bool& stopFlag)
{
    std::array<Extended, 2> slacks{};
    const std::array<Extended, 2>& rightHands = run.constraints.rightHands();
    for (int k = 1; k <= 2; ++k) {
        if (!run.constraints.inUse(k))
            continue;
        const Extended g = constraintValue(run, k, values, stopFlag);
        if (stopFlag)
            return slacks;
        slacks[k - 1] = fp::checked(rightHands[k - 1] - g, "constraint");
    }
    return slacks;
}

bool MeetsConstraints(const RunContext& run, const std::array<Extended, 2>& slacks)
{
    if (run.method == ConstraintMethod::None)
        return true;
    const Extended least = run.method == ConstraintMethod::Discard ? DiscardMargin : 0;
    for (int k = 1; k <= 2; ++k)
        if (run.constraints.inUse(k) && slacks[k - 1] < least)
            return false;
    return true;
}

void NewValueGen(TUkwValues& values, const RunConditions& c, Random& random)
{
    for (int u = 0; u < c.NofUkw; ++u)
        values[u] = fp::checked(random.nextReal() * (c.MaxVal[u] - c.MinVal[u]) + c.MinVal[u],
                                "new values");
}

}  // namespace zolva
