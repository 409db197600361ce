/*
 * Counts and judges the trial points of one refinement. Each evaluate call spends one unit of the
 * budget, checks the constraints before the function, and takes a feasible point as the best when
 * its value is higher or the current best sits on a constraint's edge. Every best taken is logged
 * with its count, so result can compare the last tenth against what came before.
 */
#include "zolva/engine/TrialPoints.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Errors.h"

namespace zolva {

Extended SlackAllowance(Extended rightHand)
{
    // For example, a right-hand value of 10 asks for a slack of at least 1.1E-15.
    return 1E-15L * (1 + std::fabs(rightHand));
}

TrialPoints::TrialPoints(RunContext& run, Extended value, const TUkwValues& point,
                         std::function<bool()> escapePressed)
    : run_(run), escapePressed_(std::move(escapePressed)), best_{value, point, 0, false},
      leaves_(leavesAllowance(point)), start_(value)
{}

bool TrialPoints::leavesAllowance(const TUkwValues& point)
{
    if (!constrained())
        return true;
    try {
        const Checked<Slacks> slacks = ConstraintSlacks(run_, point);
        // A faulty or failing check counts as not leaving the allowance, so the first feasible
        // trial point replaces the start.
        return !slacks.faulty() && leaves(slacks.value);
    } catch (const FloatError&) {
        return false;
    }
}

bool TrialPoints::leaves(const Slacks& slacks)
{
    if (!MeetsConstraints(run_, slacks))
        return false;
    const Slacks& rightHands = run_.constraints.rightHands();
    // Slacks and right-hand values are indexed from 0 for constraints 1 and 2, and only
    // constraints in use are checked.
    for (int k = 1; k <= 2; ++k)
        if (run_.constraints.inUse(k) && slacks[k - 1] < SlackAllowance(rightHands[k - 1]))
            return false;
    return true;
}

bool TrialPoints::constrained() const
{
    return run_.method != ConstraintMethod::None &&
           (run_.constraints.inUse(1) || run_.constraints.inUse(2));
}

std::optional<Trial> TrialPoints::evaluate(const TUkwValues& point)
{
    // The count rises before anything is evaluated, so a point that fails still spends the budget.
    ++best_.evaluations;
    try {
        Trial trial{0, {}, true};
        if (constrained()) {
            const Checked<Slacks> slacks = ConstraintSlacks(run_, point);
            if (slacks.faulty())
                return std::nullopt;
            trial.slacks = slacks.value;
            trial.feasible = leaves(slacks.value);
        }
        const Evaluation evaluation =
            run_.function.evaluate(run_.conditions.NofUkw, run_.unknowns, point);
        if (evaluation.faulty())
            return std::nullopt;
        trial.value = evaluation.value;
        // While the best does not leave the allowance, any feasible trial replaces it, even with a
        // lower value.
        if (trial.feasible && (trial.value > best_.value || !leaves_)) {
            best_.value = trial.value;
            best_.point = point;
            leaves_ = true;
            taken_.emplace_back(best_.evaluations, trial.value);
        }
        return trial;
    } catch (const FloatError&) {
        return std::nullopt;
    }
}

Refined TrialPoints::result() const
{
    // The best value before the last tenth: the start's, or the last one taken before it.
    const int lastTenth = best_.evaluations - std::max(1, best_.evaluations / 10);
    Extended before = start_;
    for (const auto& [evaluations, value] : taken_)
        if (evaluations <= lastTenth)
            before = value;
    // A gain counts against the value's size and the whole refinement's gain, so that polishing
    // the last digits of an optimum of value 0 does not count.
    const Extended scale =
        std::max({std::fabs(before), std::fabs(best_.value), std::fabs(best_.value - start_)});
    Refined result = best_;
    // For example, before 100, best 100.001 and start 90 give a scale of 100.001, and a gain of
    // 0.001 exceeds about 1E-4, so it counts.
    result.stillImproving = best_.escaped || best_.value - before > 1E-6L * scale;
    return result;
}

bool TrialPoints::stop()
{
    // Once stopped, Escape is no longer polled.
    if (!stopped() && escapePressed_())
        best_.escaped = true;
    return stopped();
}

}  // namespace zolva
