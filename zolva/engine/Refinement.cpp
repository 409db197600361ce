#include "zolva/engine/Refinement.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "platform/Errors.h"
#include "zolva/engine/ConstraintMethods.h"

namespace zolva {

namespace {

constexpr Extended FirstStep = 1E-2L;  // of each range
constexpr Extended PhaseStep = 1E-10L;  // where a barrier phase ends
constexpr Extended LastStep = 1E-12L;  // where the final search ends
constexpr Extended Gain = 3;
constexpr Extended Loss = -0.5L;
constexpr int BarrierPhases = 10;
constexpr Extended Minus = -std::numeric_limits<Extended>::infinity();

using Direction = std::array<Extended, UnknownSlots>;

// A point of the search and what it is worth there: the function value plus the barrier term.
struct Place {
    TUkwValues point;
    Extended merit;
};

class Search {
public:
    Search(RunContext& run, Extended value, const TUkwValues& point,
           const std::function<bool()>& escapePressed)
        : run_(run), escapePressed_(escapePressed),
          n_(run.conditions.NofUkw), best_{value, point, 0, false}
    {}

    const Refined& result() const { return best_; }
    bool stopped() const { return stopped_; }

    bool constrained() const
    {
        return run_.method != ConstraintMethod::None &&
               (run_.constraints.inUse(1) || run_.constraints.inUse(2));
    }

    // The place of `point` under the barrier weight `mu`; a merit of minus infinity where the
    // point cannot be evaluated or breaks a constraint.
    Place place(const TUkwValues& point, Extended mu)
    {
        ++best_.evaluations;
        return {point, merit(point, mu).value_or(Minus)};
    }

    // Rosenbrock's method from the axes, maximising the merit under `mu` from `from` until every
    // step is below `lastStep`. True when it moved.
    bool climb(Place& from, Extended mu, Extended lastStep)
    {
        std::array<Direction, UnknownSlots> directions{};
        std::array<Extended, UnknownSlots> step{}, progress{};
        std::array<bool, UnknownSlots> gained{}, failed{};
        for (int j = 0; j < n_; ++j) {
            directions[j][j] = 1;
            step[j] = FirstStep;
        }
        const auto all = [this](const std::array<bool, UnknownSlots>& flags) {
            return std::all_of(flags.begin(), flags.begin() + n_, [](bool b) { return b; });
        };
        bool moved = false;
        for (;;) {
            if (stopped_)
                return false;
            if (escapePressed_()) {
                stopped_ = best_.escaped = true;
                return false;
            }
            for (int j = 0; j < n_; ++j) {
                if (best_.evaluations >= RefineBudget) {
                    stopped_ = true;
                    return false;
                }
                if (tryStep(from, directions[j], step[j], mu)) {
                    progress[j] += step[j];
                    step[j] *= Gain;
                    gained[j] = moved = true;
                } else {
                    step[j] *= Loss;
                    failed[j] = true;
                }
            }
            if (all(gained) && all(failed)) {
                turn(directions, progress);
                progress.fill(0);
                gained.fill(false);
                failed.fill(false);
            }
            if (std::all_of(step.begin(), step.begin() + n_,
                            [lastStep](Extended s) { return std::fabs(s) < lastStep; }))
                return moved;
        }
    }

private:
    // Evaluates the point `step` along `direction` from `from`, clamped into the bounds; moves
    // there when its merit is greater.
    bool tryStep(Place& from, const Direction& direction, Extended step, Extended mu)
    {
        const RunConditions& c = run_.conditions;
        TUkwValues trial = from.point;
        for (int i = 0; i < n_; ++i) {
            const Extended range = c.MaxVal[i] - c.MinVal[i];
            const Extended low = std::min(c.MinVal[i], c.MaxVal[i]);
            const Extended high = std::max(c.MinVal[i], c.MaxVal[i]);
            trial[i] = std::clamp(trial[i] + step * direction[i] * range, low, high);
        }
        const Place there = place(trial, mu);
        if (!(there.merit > from.merit))
            return false;
        from = there;
        return true;
    }

    // The function value at a point that meets the constraints, plus mu times the sum of the
    // logarithms of the constraints' slacks; keeps the best function value met. Nothing where the
    // point breaks a constraint or its evaluation fails: a fault only rejects the point.
    std::optional<Extended> merit(const TUkwValues& point, Extended mu)
    {
        try {
            Extended barrier = 0;
            if (constrained()) {
                const Checked<Slacks> slacks = ConstraintSlacks(run_, point);
                if (slacks.faulty() || !MeetsConstraints(run_, slacks.value))
                    return std::nullopt;
                for (int k = 1; k <= 2 && mu > 0; ++k)
                    if (run_.constraints.inUse(k))
                        barrier += slacks.value[k - 1] > 0 ? std::log(slacks.value[k - 1]) : Minus;
            }
            const Evaluation evaluation = run_.function.evaluate(n_, run_.unknowns, point);
            if (evaluation.faulty())
                return std::nullopt;
            const Extended value = evaluation.value;
            if (value > best_.value) {
                best_.value = value;
                best_.point = point;
            }
            return mu > 0 ? value + mu * barrier : value;
        } catch (const FloatError&) {
            return std::nullopt;
        }
    }

    // Rosenbrock's turn: the new first direction is the whole way gained, each further one the
    // way gained along the old directions from its own on, made orthogonal to those before it.
    void turn(std::array<Direction, UnknownSlots>& directions,
              const std::array<Extended, UnknownSlots>& progress) const
    {
        std::array<Direction, UnknownSlots> turned{};
        for (int j = 0; j < n_; ++j) {
            Direction a{};
            for (int k = j; k < n_; ++k)
                for (int i = 0; i < n_; ++i)
                    a[i] += progress[k] * directions[k][i];
            for (int m = 0; m < j; ++m) {
                Extended dot = 0;
                for (int i = 0; i < n_; ++i)
                    dot += a[i] * turned[m][i];
                for (int i = 0; i < n_; ++i)
                    a[i] -= dot * turned[m][i];
            }
            Extended length = 0;
            for (int i = 0; i < n_; ++i)
                length += a[i] * a[i];
            length = std::sqrt(length);
            if (!(length > 1E-30L))
                return;  // the way gained spans too little: keep the directions
            for (int i = 0; i < n_; ++i)
                turned[j][i] = a[i] / length;
        }
        directions = turned;
    }

    RunContext& run_;
    const std::function<bool()>& escapePressed_;
    int n_;
    Refined best_;
    bool stopped_ = false;
};

}  // namespace

Refined RefineBest(RunContext& run, Extended value, const TUkwValues& point,
                   const std::function<bool()>& escapePressed)
{
    Search search(run, value, point, escapePressed);
    if (run.conditions.NofUkw == 0)
        return search.result();
    // Inside the constraints: climb the function plus a logarithmic barrier whose weight falls
    // tenfold per phase, so that the climb nears an optimum on a constraint's edge from inside.
    if (search.constrained()) {
        Place inside = search.place(point, 0);
        const Extended scale = std::max(std::fabs(value), 1E-6L);
        Extended mu = 1E-2L * scale;
        for (int phase = 0; phase < BarrierPhases && !search.stopped(); ++phase, mu /= 10) {
            inside = search.place(inside.point, mu);
            search.climb(inside, mu, PhaseStep);
        }
    }
    // Then the function itself, from the best point met, again from the axes while that gains.
    Place best{search.result().point, search.result().value};
    while (!search.stopped() && search.climb(best, 0, LastStep)) {
    }
    return search.result();
}

}  // namespace zolva
