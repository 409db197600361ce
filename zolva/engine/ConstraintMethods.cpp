/*
 * Judges points against the run's constraints, whose slack is the right-hand value minus the
 * formula's value, negative when broken. PenaltyFunc shrinks or grows a breaking point's value per
 * broken constraint, DiscardGene redraws all values until no constraint is broken, and
 * ConstraintSlacks with MeetsConstraints compute and judge slacks. A fault from evaluating a
 * constraint ends each function at once and comes back with its partial result.
 */
#include "zolva/engine/ConstraintMethods.h"

#include <utility>

#include "platform/FloatFaults.h"

namespace zolva {

namespace {

constexpr Extended DiscardMargin = 1E-15L;
constexpr int DiscardPasses = 1000;

Evaluation constraintValue(const RunContext& run, int k, const TUkwValues& values)
{
    return run.constraints.formula(k).evaluate(run.conditions.NofUkw, run.unknowns, values);
}

// The slack of constraint k, whose right-hand value is `rightHand`.
Checked<Extended> slack(const RunContext& run, int k, Extended rightHand, const TUkwValues& values,
                        std::string_view what)
{
    Evaluation g = constraintValue(run, k, values);
    if (g.faulty())
        return {0, std::move(g.fault)};
    return {fp::checked(rightHand - g.value, what)};
}

}  // namespace

Checked<Penalised> PenaltyFunc(RunContext& run, const TUkwValues& values, Extended f,
                               Extended bestVal)
{
    Penalised result{f, false};
    const Slacks& rightHands = run.constraints.rightHands();
    for (int k = 1; k <= 2; ++k) {
        if (!run.constraints.inUse(k))
            continue;
        Checked<Extended> d = slack(run, k, rightHands[k - 1], values, "penalty");
        if (d.faulty())
            return {result, std::move(d.fault)};
        if (d.value < 0) {
            result.penalised = true;
            // q reduces to 1/d, so the value is multiplied by 1/d²: a slack of -0.5 gives q = -2
            // and quadruples it, a slack of -2 quarters it, and -1 leaves it unchanged.
            const Extended q = (1 - d.value) / d.value + 1;
            result.value = fp::checked((q * result.value) * q, "penalty");
            // The penalised value is capped at bestVal, so a breaking point never scores above the
            // best value passed in.
            if (result.value > bestVal)
                result.value = bestVal;
        }
    }
    return {result};
}

Checked<bool> DiscardGene(RunContext& run, TUkwValues& values)
{
    bool replaced = false;
    const Slacks& rightHands = run.constraints.rightHands();
    // Each pass stops at the first broken constraint; after 1000 passes without a feasible draw
    // the no-feasible-solution fault comes back, with replaced true.
    for (int passes = 1;; ++passes) {
        if (passes > DiscardPasses)
            return {replaced, Fault{{NoFeasibleSolutionMessage}}};
        bool violated = false;
        for (int k = 1; k <= 2 && !violated; ++k) {
            if (!run.constraints.inUse(k))
                continue;
            Evaluation g = constraintValue(run, k, values);
            if (g.faulty())
                return {replaced, std::move(g.fault)};
            // Broken means a slack below DiscardMargin, the same bound MeetsConstraint uses under
            // Discard.
            violated = rightHands[k - 1] - g.value < DiscardMargin;
        }
        if (!violated)
            return {replaced};
        // Every unknown is redrawn, not only those of the broken constraint.
        NewValueGen(values, run.conditions, run.random);
        replaced = true;
    }
}

Checked<Slacks> ConstraintSlacks(RunContext& run, const TUkwValues& values, std::string_view what)
{
    // Slacks of constraints not in use stay 0.
    Slacks slacks{};
    const Slacks& rightHands = run.constraints.rightHands();
    for (int k = 1; k <= 2; ++k) {
        if (!run.constraints.inUse(k))
            continue;
        Checked<Extended> s = slack(run, k, rightHands[k - 1], values, what);
        if (s.faulty())
            return {slacks, std::move(s.fault)};
        slacks[k - 1] = s.value;
    }
    return {slacks};
}

bool MeetsConstraints(const RunContext& run, const Slacks& slacks)
{
    // With no constraint method every point counts as feasible, whatever its slacks.
    if (run.method == ConstraintMethod::None)
        return true;
    for (int k = 1; k <= 2; ++k)
        if (run.constraints.inUse(k) && !MeetsConstraint(run, slacks[k - 1]))
            return false;
    return true;
}

bool MeetsConstraint(const RunContext& run, Extended slack)
{
    const Extended least = run.method == ConstraintMethod::Discard ? DiscardMargin : 0;
    return slack >= least;
}

void NewValueGen(TUkwValues& values, const RunConditions& c, Random& random)
{
    // Example: nextReal 0.25 with bounds 2 and 6 gives 0.25 × 4 + 2 = 3.
    for (int u = 0; u < c.NofUkw; ++u)
        values[u] = fp::checked(random.nextReal() * (c.MaxVal[u] - c.MinVal[u]) + c.MinVal[u],
                                "new values");
}

}  // namespace zolva
