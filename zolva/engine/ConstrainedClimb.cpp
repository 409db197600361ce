#include "zolva/engine/ConstrainedClimb.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "zolva/engine/DenseSolve.h"
#include "zolva/engine/SmallQp.h"

namespace zolva {

namespace {

constexpr Extended DifferenceStep = 1E-8L;  // of each range
constexpr Extended LongestStep = 0.25L;  // of the ranges
constexpr Extended FirstStep = 1E-2L;  // of the ranges, before any curvature is known
constexpr Extended EdgeMargin = 4;  // slack aimed at, in slack allowances
constexpr Extended Stationary = 1E-15L;  // a step this short (in ranges) ends the climb
constexpr int Halvings = 12;
constexpr int Corrections = 8;
constexpr int Restorations = 8;

// The slack each constraint (k - 1) is to be brought to by a correction, where it is.
using Aims = std::array<std::optional<Extended>, 2>;

// A point with its trial and, once found, the gradients there, all in units of the ranges: of
// the function negated (the climb minimises) and of each constraint's formula (its slack
// negated).
struct Site {
    TUkwValues point;
    Trial trial;
    SmallVector gradient{};
    std::array<SmallVector, 2> normals{};
};

class Climb {
public:
    Climb(TrialPoints& trials, int limit) : trials_(trials), run_(trials.run()), limit_(limit)
    {
        const RunConditions& c = run_.conditions;
        for (int i = 0; i < c.NofUkw; ++i) {
            const Extended range = std::fabs(c.MaxVal[i] - c.MinVal[i]);
            if (!(range > 0) || !std::isfinite(range))
                continue;  // a fixed unknown
            slot_[n_] = i;
            scale_[n_] = range;
            low_[n_] = std::min(c.MinVal[i], c.MaxVal[i]);
            high_[n_] = std::max(c.MinVal[i], c.MaxVal[i]);
            ++n_;
        }
        if (trials_.constrained()) {
            const Slacks& rightHands = run_.constraints.rightHands();
            for (int k = 1; k <= 2; ++k)
                if (run_.constraints.inUse(k)) {
                    inForce_.push_back(k - 1);
                    target_[k - 1] = EdgeMargin * SlackAllowance(rightHands[k - 1]);
                }
        }
    }

    void run(const TUkwValues& start)
    {
        if (n_ == 0 || spent())
            return;
        const std::optional<Trial> first = trials_.evaluate(start);
        if (!first)
            return;
        Site here{start, *first};
        if (!here.trial.feasible && !restore(here))
            return;
        bool fresh = true;  // the curvature is the first guess
        bool known = false;  // the gradients at `here` are known
        std::optional<Site> before;  // the site of the last step, for the curvature's update
        std::array<Extended, 2> multipliers{};
        while (!trials_.stop() && !spent()) {
            if (!known) {
                if (!differentiate(here))
                    return;
                known = true;
                if (before)
                    learn(*before, here, multipliers);
            }
            if (fresh)
                guessCurvature(here);
            const std::vector<QpRow> rows = constraintRows(here);
            const QpStep step = SolveSmallQp(n_, curvature_, here.gradient, rows);
            SmallVector d = step.d;
            const Extended length = norm(d);
            if (!(length >= Stationary))
                return;
            if (length > LongestStep)
                for (int j = 0; j < n_; ++j)
                    d[j] *= LongestStep / length;
            const std::optional<Site> next = lineSearch(here, d, rows, step);
            if (!next) {
                if (fresh || spent())
                    return;
                fresh = true;  // forget the curvature and try the plain gradient's way
                before.reset();
                continue;
            }
            for (std::size_t r = 0; r < inForce_.size(); ++r)
                multipliers[inForce_[r]] = std::max(step.multipliers[r], Extended{0});
            before = here;
            here = *next;
            known = false;
            fresh = false;
        }
    }

private:
    bool spent() const { return trials_.stopped() || trials_.best().evaluations >= limit_; }

    // Newton steps from `site` onto the constraints it breaks; false where they do not bring it
    // within them.
    bool restore(Site& site)
    {
        for (int round = 0; round < Restorations && !site.trial.feasible; ++round) {
            if (!differentiate(site))
                return false;
            Aims aims{};
            const std::optional<TUkwValues> corrected =
                correct(site, site.point, site.trial, aims, {});
            if (!corrected || spent())
                return false;
            const std::optional<Trial> trial = trials_.evaluate(*corrected);
            if (!trial)
                return false;
            site = Site{*corrected, *trial};
        }
        return site.trial.feasible;
    }

    Extended norm(const SmallVector& v) const
    {
        Extended sum = 0;
        for (int j = 0; j < n_; ++j)
            sum += v[j] * v[j];
        return std::sqrt(sum);
    }

    // Forward differences at `site`, each step into the bounds; false where no side evaluates.
    bool differentiate(Site& site)
    {
        for (int j = 0; j < n_; ++j) {
            if (spent())
                return false;
            const int i = slot_[j];
            const Extended x = site.point[i];
            Extended h = DifferenceStep * scale_[j];
            if (x + h > high_[j])
                h = -h;
            TUkwValues moved = site.point;
            moved[i] = x + h;
            std::optional<Trial> there = trials_.evaluate(moved);
            if (!there && !spent()) {
                moved[i] = x - h;
                if (moved[i] < low_[j] || moved[i] > high_[j])
                    return false;
                there = trials_.evaluate(moved);
            }
            if (!there)
                return false;
            const Extended units = (moved[i] - x) / scale_[j];
            site.gradient[j] = -(there->value - site.trial.value) / units;
            for (const int k : inForce_)
                site.normals[k][j] = -(there->slacks[k] - site.trial.slacks[k]) / units;
            if (!std::isfinite(site.gradient[j]))
                return false;
        }
        return true;
    }

    // The gradient of the Lagrangian at `site` with the multipliers of the constraints.
    SmallVector lagrangian(const Site& site, const std::array<Extended, 2>& multipliers) const
    {
        SmallVector g = site.gradient;
        for (const int k : inForce_)
            for (int j = 0; j < n_; ++j)
                g[j] += multipliers[k] * site.normals[k][j];
        return g;
    }

    // Damped BFGS update of the curvature from the step between two sites (Powell's damping
    // keeps it positive definite where the function is not convex along the step).
    void learn(const Site& from, const Site& to, const std::array<Extended, 2>& multipliers)
    {
        SmallVector s{}, y{}, Bs{};
        const SmallVector gFrom = lagrangian(from, multipliers);
        const SmallVector gTo = lagrangian(to, multipliers);
        for (int j = 0; j < n_; ++j) {
            s[j] = (to.point[slot_[j]] - from.point[slot_[j]]) / scale_[j];
            y[j] = gTo[j] - gFrom[j];
        }
        Extended sy = 0;
        for (int j = 0; j < n_; ++j)
            sy += s[j] * y[j];
        if (firstUpdate_ && sy > 0) {
            Extended yy = 0;
            for (int j = 0; j < n_; ++j)
                yy += y[j] * y[j];
            identity(yy / sy);
        }
        firstUpdate_ = false;
        Extended sBs = 0;
        for (int j = 0; j < n_; ++j) {
            Bs[j] = 0;
            for (int k = 0; k < n_; ++k)
                Bs[j] += curvature_[j][k] * s[k];
            sBs += s[j] * Bs[j];
        }
        if (!(sBs > 0))
            return;
        if (sy < 0.2L * sBs) {
            const Extended theta = 0.8L * sBs / (sBs - sy);
            for (int j = 0; j < n_; ++j)
                y[j] = theta * y[j] + (1 - theta) * Bs[j];
            sy = 0;
            for (int j = 0; j < n_; ++j)
                sy += s[j] * y[j];
        }
        if (!(sy > 0))
            return;
        SmallMatrix updated = curvature_;
        for (int j = 0; j < n_; ++j)
            for (int k = 0; k < n_; ++k)
                updated[j][k] += y[j] * y[k] / sy - Bs[j] * Bs[k] / sBs;
        for (int j = 0; j < n_; ++j)
            for (int k = 0; k < n_; ++k)
                if (!std::isfinite(updated[j][k]))
                    return;
        curvature_ = updated;
    }

    void identity(Extended diagonal)
    {
        curvature_ = {};
        for (int j = 0; j < n_; ++j)
            curvature_[j][j] = diagonal;
    }

    // A curvature whose first step, where nothing holds it back, is FirstStep long.
    void guessCurvature(const Site& site)
    {
        const Extended length = norm(site.gradient);
        identity(length > 0 && std::isfinite(length) ? length / FirstStep : 1);
        firstUpdate_ = true;
    }

    // The constraints in force first (in their order), then the bounds within reach of a step.
    std::vector<QpRow> constraintRows(const Site& site) const
    {
        std::vector<QpRow> rows;
        for (const int k : inForce_)
            rows.push_back(
                {site.normals[k], std::max(site.trial.slacks[k] - target_[k], Extended{0})});
        for (int j = 0; j < n_; ++j) {
            const Extended x = site.point[slot_[j]];
            const Extended above = (high_[j] - x) / scale_[j];
            const Extended below = (x - low_[j]) / scale_[j];
            SmallVector e{};
            if (above < LongestStep) {
                e[j] = 1;
                rows.push_back({e, std::max(above, Extended{0})});
            }
            if (below < LongestStep) {
                e[j] = -1;
                rows.push_back({e, std::max(below, Extended{0})});
            }
        }
        return rows;
    }

    TUkwValues moved(const TUkwValues& point, const SmallVector& d) const
    {
        TUkwValues result = point;
        for (int j = 0; j < n_; ++j)
            result[slot_[j]] = std::clamp(point[slot_[j]] + d[j] * scale_[j], low_[j], high_[j]);
        return result;
    }

    // The step `d` from `here`, then halves of it, each brought back onto the constraints it
    // breaks or that the step leans on; the first better feasible point.
    std::optional<Site> lineSearch(const Site& here, const SmallVector& d,
                                   const std::vector<QpRow>& rows, const QpStep& step)
    {
        // Unknowns held at a bound by the step keep their value in the corrections.
        std::array<bool, UnknownSlots> held{};
        for (std::size_t r = inForce_.size(); r < rows.size(); ++r)
            if (step.active[r])
                for (int j = 0; j < n_; ++j)
                    held[j] = held[j] || rows[r].a[j] != 0;
        Extended fraction = 1;
        for (int tries = 0; tries < Halvings; ++tries, fraction /= 2) {
            if (spent())
                return std::nullopt;
            SmallVector part{};
            for (int j = 0; j < n_; ++j)
                part[j] = fraction * d[j];
            TUkwValues point = moved(here.point, part);
            std::optional<Trial> trial = trials_.evaluate(point);
            // The constraints the step leans on aim at the slack the linear model gives them
            // at this part of the step.
            Aims aims{};
            for (std::size_t r = 0; r < inForce_.size(); ++r)
                if (step.active[r]) {
                    Extended along = 0;
                    for (int j = 0; j < n_; ++j)
                        along += rows[r].a[j] * part[j];
                    const int k = inForce_[r];
                    aims[k] = std::max(here.trial.slacks[k] - along, target_[k]);
                }
            for (int c = 0; c < Corrections && trial && !trial->feasible && !spent(); ++c) {
                const std::optional<TUkwValues> back = correct(here, point, *trial, aims, held);
                if (!back)
                    break;
                point = *back;
                trial = trials_.evaluate(point);
            }
            if (trial && trial->feasible && trial->value > here.trial.value)
                return Site{point, *trial};
        }
        return std::nullopt;
    }

    // The least move from `point` (in ranges, over the unknowns not held) that brings the slack of
    // each constraint with an aim to it, with the constraints' gradients at `here`, clamped into
    // the bounds. A constraint that the point breaks gains the aim of its margin, and keeps it.
    // Where the aims cannot all be met (the constraints' gradients are parallel), only those that
    // were aimed at before the point broke another one count.
    std::optional<TUkwValues> correct(const Site& here, const TUkwValues& point, const Trial& trial,
                                      Aims& aims, const std::array<bool, UnknownSlots>& held) const
    {
        const Aims before = aims;
        for (const int k : inForce_)
            if (!aims[k] && trial.slacks[k] < target_[k])
                aims[k] = target_[k];
        std::optional<TUkwValues> moved = correctTo(here, point, trial, aims, held);
        if (!moved && before != aims && (before[0] || before[1]))
            moved = correctTo(here, point, trial, before, held);
        return moved;
    }

    std::optional<TUkwValues> correctTo(const Site& here, const TUkwValues& point,
                                        const Trial& trial, const Aims& aims,
                                        const std::array<bool, UnknownSlots>& held) const
    {
        std::vector<int> chosen;
        for (const int k : inForce_)
            if (aims[k])
                chosen.push_back(k);
        const int m = static_cast<int>(chosen.size());
        if (m == 0)
            return std::nullopt;
        // (A A') w = residual, then the move A' w, with A the normals over the free unknowns.
        DenseMatrix gram{};
        DenseVector residual{};
        for (int p = 0; p < m; ++p) {
            for (int q = 0; q < m; ++q)
                for (int j = 0; j < n_; ++j)
                    if (!held[j])
                        gram[p][q] += here.normals[chosen[p]][j] * here.normals[chosen[q]][j];
            residual[p] = trial.slacks[chosen[p]] - *aims[chosen[p]];
        }
        const std::optional<DenseVector> w = SolveDense(m, gram, residual);
        if (!w)
            return std::nullopt;
        SmallVector move{};
        for (int j = 0; j < n_; ++j)
            if (!held[j])
                for (int p = 0; p < m; ++p)
                    move[j] += here.normals[chosen[p]][j] * (*w)[p];
        return moved(point, move);
    }

    TrialPoints& trials_;
    RunContext& run_;
    int limit_;  // the trial points counted where the climb ends
    int n_ = 0;  // unknowns that can move
    std::array<int, UnknownSlots> slot_{};
    std::array<Extended, UnknownSlots> scale_{}, low_{}, high_{};
    std::vector<int> inForce_;  // constraints in force, k - 1
    std::array<Extended, 2> target_{};  // slack aimed at, per constraint
    SmallMatrix curvature_{};
    bool firstUpdate_ = true;
};

}  // namespace

void ClimbAlongConstraints(TrialPoints& trials, const TUkwValues& start, int limit)
{
    Climb(trials, limit).run(start);
}

}  // namespace zolva
