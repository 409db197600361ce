#include "zolva/engine/Refinement.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Errors.h"
#include "zolva/engine/ConstraintMethods.h"

namespace zolva {

namespace {

constexpr Extended FirstStep = 1E-3L;  // of each range
constexpr Extended LastStep = 1E-12L;
constexpr Extended Gain = 3;
constexpr Extended Loss = -0.5L;

using Direction = std::array<Extended, UnknownSlots>;

// Trial points report nothing: a failure only rejects the point. Escape is still the run's.
class QuietDialogs : public UserDialogs {
public:
    explicit QuietDialogs(UserDialogs& run) : run_(run) {}
    void showMessage(const std::string&) override {}
    bool askYesNo(const std::string&) override { return false; }
    bool escapePressed() override { return run_.escapePressed(); }

private:
    UserDialogs& run_;
};

class Search {
public:
    Search(RunContext& run, Extended value, const TUkwValues& point)
        : run_(run),
          dialogs_(run.dialogs), quiet_{run.conditions,  run.unknowns, run.method, run.function,
                                        run.constraints, run.random,   dialogs_},
          n_(run.conditions.NofUkw), best_{value, point, 0}
    {}

    Refined result() const { return best_; }

    // One search from the axes; false when it gained nothing or must stop.
    bool pass()
    {
        std::array<Direction, UnknownSlots> directions{};
        std::array<Extended, UnknownSlots> step{}, progress{};
        std::array<bool, UnknownSlots> gained{}, failed{};
        for (int j = 0; j < n_; ++j) {
            directions[j][j] = 1;
            step[j] = FirstStep;
        }
        bool anyGain = false;
        for (;;) {
            if (stopped_ || dialogs_.escapePressed()) {
                stopped_ = true;
                return false;
            }
            for (int j = 0; j < n_; ++j) {
                if (best_.evaluations >= RefineBudget) {
                    stopped_ = true;
                    return false;
                }
                if (tryStep(directions[j], step[j])) {
                    progress[j] += step[j];
                    step[j] *= Gain;
                    gained[j] = anyGain = true;
                } else {
                    step[j] *= Loss;
                    failed[j] = true;
                }
            }
            if (std::all_of(gained.begin(), gained.begin() + n_, [](bool b) { return b; }) &&
                std::all_of(failed.begin(), failed.begin() + n_, [](bool b) { return b; })) {
                turn(directions, progress);
                progress.fill(0);
                gained.fill(false);
                failed.fill(false);
            }
            const bool small = std::all_of(step.begin(), step.begin() + n_,
                                           [](Extended s) { return std::fabs(s) < LastStep; });
            if (small)
                return anyGain;
        }
    }

private:
    // Evaluates the point `step` along `direction` from the best point; takes it when better.
    bool tryStep(const Direction& direction, Extended step)
    {
        const RunConditions& c = run_.conditions;
        TUkwValues trial = best_.point;
        for (int i = 0; i < n_; ++i) {
            const Extended range = c.MaxVal[i] - c.MinVal[i];
            const Extended low = std::min(c.MinVal[i], c.MaxVal[i]);
            const Extended high = std::max(c.MinVal[i], c.MaxVal[i]);
            trial[i] = std::clamp(trial[i] + step * direction[i] * range, low, high);
        }
        ++best_.evaluations;
        const std::optional<Extended> value = evaluate(trial);
        if (!value || !(*value > best_.value))
            return false;
        best_.value = *value;
        best_.point = trial;
        return true;
    }

    std::optional<Extended> evaluate(const TUkwValues& point)
    {
        try {
            bool failed = false;
            if (!MeetsConstraints(quiet_, point, failed) || failed)
                return std::nullopt;
            const Extended value =
                quiet_.function.evaluate(n_, quiet_.unknowns, point, failed, dialogs_);
            if (failed)
                return std::nullopt;
            return value;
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
    QuietDialogs dialogs_;
    RunContext quiet_;
    int n_;
    Refined best_;
    bool stopped_ = false;
};

}  // namespace

Refined RefineBest(RunContext& run, Extended value, const TUkwValues& point)
{
    Search search(run, value, point);
    if (run.conditions.NofUkw > 0)
        while (search.pass()) {
        }
    return search.result();
}

}  // namespace zolva
