#include "zolva/engine/Refinement.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "platform/Errors.h"
#include "zolva/engine/ConstrainedClimb.h"

namespace zolva {

namespace {

constexpr Extended FirstStep = 1E-2L;  // of each range
constexpr Extended PhaseStep = 1E-10L;  // where a barrier phase ends
constexpr Extended LastStep = 1E-12L;  // where the final search ends
constexpr Extended Gain = 3;
constexpr Extended Loss = -0.5L;
constexpr int BarrierPhases = 10;
constexpr int SearchReserve = 300;  // trial points kept for the search by directions
constexpr int StartBudget = 150;  // trial points of a climb from a random start
constexpr int FinishReserve = 300;  // trial points kept to finish the climb from the best start
constexpr Extended Minus = -std::numeric_limits<Extended>::infinity();

using Direction = std::array<Extended, UnknownSlots>;

// A point of the search and what it is worth there: the function value plus the barrier term.
struct Place {
    TUkwValues point;
    Extended merit;
};

class Search {
public:
    explicit Search(TrialPoints& trials) : trials_(trials), n_(trials.run().conditions.NofUkw) {}

    // The place of `point` under the barrier weight `mu`; a merit of minus infinity where the
    // point cannot be evaluated or breaks a constraint.
    Place place(const TUkwValues& point, Extended mu)
    {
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
            if (trials_.stop())
                return false;
            for (int j = 0; j < n_; ++j) {
                if (trials_.exhausted())
                    return false;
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
        const RunConditions& c = trials_.run().conditions;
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
    // logarithms of the constraints' slacks. Nothing where the point breaks a constraint or its
    // evaluation fails.
    std::optional<Extended> merit(const TUkwValues& point, Extended mu)
    {
        const std::optional<Trial> trial = trials_.evaluate(point);
        if (!trial || !trial->feasible)
            return std::nullopt;
        if (!(mu > 0))
            return trial->value;
        Extended barrier = 0;
        for (int k = 1; k <= 2; ++k)
            if (trials_.run().constraints.inUse(k))
                barrier += trial->slacks[k - 1] > 0 ? std::log(trial->slacks[k - 1]) : Minus;
        return trial->value + mu * barrier;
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

    TrialPoints& trials_;
    int n_;
};

}  // namespace

Refined RefineBest(RunContext& run, Extended value, const TUkwValues& point,
                   const std::function<bool()>& escapePressed)
{
    TrialPoints trials(run, value, point, escapePressed);
    if (run.conditions.NofUkw == 0)
        return trials.result();
    const int climbs = RefineBudget - SearchReserve;
    ClimbAlongConstraints(trials, point, climbs);
    // Climbs from random points of the box while the budget allows, from a generator of their own
    // that starts where the run's ended: the run's generator draws nothing here.
    Random draws;
    draws.setSeed(run.random.seed());
    const int starts = climbs - FinishReserve;
    const Extended refined = trials.best().value;
    while (!trials.stop() && trials.best().evaluations < starts) {
        TUkwValues start{};
        try {
            NewValueGen(start, run.conditions, draws);
        } catch (const FloatError&) {
            break;  // a range too wide to draw from
        }
        const int before = trials.best().evaluations;
        ClimbAlongConstraints(trials, start,
                              std::min(trials.best().evaluations + StartBudget, starts));
        if (trials.best().evaluations == before)
            break;  // no unknown can move: every start is the same point
    }
    // A start that did better may have stopped short of its optimum: climb on from there.
    if (trials.best().value > refined)
        ClimbAlongConstraints(trials, trials.best().point, climbs);
    Search search(trials);
    // Inside the constraints: climb the function plus a logarithmic barrier whose weight falls
    // tenfold per phase, so that the climb nears an optimum on a constraint's edge from inside.
    if (trials.constrained()) {
        Place inside = search.place(trials.best().point, 0);
        const Extended scale = std::max(std::fabs(trials.best().value), 1E-6L);
        Extended mu = 1E-2L * scale;
        for (int phase = 0; phase < BarrierPhases && !trials.stopped(); ++phase, mu /= 10) {
            inside = search.place(inside.point, mu);
            search.climb(inside, mu, PhaseStep);
        }
    }
    // Then the function itself, from the best point met, again from the axes while that gains.
    Place best{trials.best().point, trials.best().value};
    while (!trials.stopped() && search.climb(best, 0, LastStep)) {
    }
    return trials.result();
}

}  // namespace zolva
