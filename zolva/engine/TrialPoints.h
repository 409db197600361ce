#pragma once
// The trial points of one refinement: each is evaluated with the run's compiled formulas and
// counted against the budget, and the best one that meets the constraints as the run's method
// counts them is kept. A point whose evaluation fails (the expression engine's error, or a
// floating-point fault such as a division by zero) has no value and is never kept; it says
// nothing.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "zolva/engine/ConstraintMethods.h"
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
    // The best value rose in the last tenth of the trial points by more than 1E-6 of its size
    // and of the refinement's whole gain, or Escape stopped the search: it had not settled.
    bool stillImproving = false;
};

// What a trial point is worth.
struct Trial {
    Extended value;  // the function's
    Slacks slacks;  // of the constraints in force; 0 for the others
    bool feasible;  // meets the constraints in force, each with the allowance below
};

// The least slack a trial point must leave on a constraint whose right-hand value is `rightHand`,
// besides meeting it as the run's method counts it: a right-hand value read from decimal text is
// rounded, and a point that leaves this much meets the constraint also for the decimal value.
Extended SlackAllowance(Extended rightHand);

class TrialPoints {
public:
    // Starts from the feasible point `point` of value `value`. Where that point leaves less than
    // the allowance on a constraint, the first trial point that leaves it is kept instead, even
    // when its value is lower: a point on a constraint's edge is never the one shown.
    TrialPoints(RunContext& run, Extended value, const TUkwValues& point,
                std::function<bool()> escapePressed);

    RunContext& run() { return run_; }
    // Whether the run's method applies constraints and one is in force.
    bool constrained() const;

    // Evaluates `point`, counting it; nothing where the evaluation fails.
    std::optional<Trial> evaluate(const TUkwValues& point);

    // Polls Escape; once it was pressed, or the budget is spent, the refinement stops.
    bool stop();
    bool exhausted() const { return best_.evaluations >= RefineBudget; }
    bool stopped() const { return best_.escaped || exhausted(); }

    const Refined& best() const { return best_; }
    // The best so far, with whether its value rose in the last tenth of the trial points.
    Refined result() const;
    // Whether the best point leaves the allowance on every constraint in force.
    bool bestLeavesAllowance() const { return leaves_; }

private:
    // Whether `point` leaves the allowance on every constraint in force, counting no trial point.
    bool leavesAllowance(const TUkwValues& point);
    bool leaves(const Slacks& slacks);

    RunContext& run_;
    std::function<bool()> escapePressed_;  // a copy: it may outlive the caller's temporary
    Refined best_;
    bool leaves_;
    Extended start_;  // the start's value
    // Each best value taken, with the trial points counted when it was taken.
    std::vector<std::pair<int, Extended>> taken_;
};

}  // namespace zolva
