/*
 * Evaluates one output of the trained network while inputs sweep their training ranges.
 * ResponseModel puts a raw point into its kept row, adds the bias, normalises the row with the
 * engine's ranges and runs EstimateOut. sweep spreads evenly spaced values over a range.
 * responseProfiles and responseMap vary one or two coordinates of a copy of the current point
 * through those values and collect the estimates.
 */
#include "trelo/engine/ResponseGrid.h"

#include <vector>

namespace trelo {

ResponseModel::ResponseModel(const TEngine& engine, const NodeFunction& f, int output)
    : engine_(engine), f_(f), output_(output), row_(1, engine.NofIpNd)
{}

Extended ResponseModel::estimate(std::span<const Extended> point) const
{
    const int n = inputs();
    Row x = row_[1];
    for (int i = 1; i <= n; ++i)
        x[static_cast<std::size_t>(i)] = point[static_cast<std::size_t>(i - 1)];
    // The bias sits in the last column, behind the n inputs.
    x[static_cast<std::size_t>(engine_.NofIpNd)] = f_.Bias;
    TEngine::TransfRange(row_, engine_.MaxX, engine_.MinX, 1, n);
    // output_ is 1-based, while EstimateOut's vector starts at 0.
    return engine_.EstimateOut(row_[1], f_.Coef, f_.Thr)[static_cast<std::size_t>(output_ - 1)];
}

std::vector<Extended> sweep(Extended low, Extended high, int steps)
{
    std::vector<Extended> values;
    values.reserve(static_cast<std::size_t>(steps));
    // The last value is set to high itself, so rounding cannot leave it short; low 0, high 1,
    // steps 5 gives 0, 0.25, 0.5, 0.75, 1.
    for (int k = 0; k < steps; ++k)
        values.push_back(k == steps - 1 && k > 0 ? high : low + (high - low) * k / (steps - 1));
    return values;
}

std::vector<Profile> responseProfiles(const ResponseModel& model, std::span<const Extended> point,
                                      int steps, const std::vector<int>& inputs)
{
    std::vector<int> swept = inputs;
    // No inputs named means every input, in order from 1.
    if (swept.empty())
        for (int i = 1; i <= model.inputs(); ++i)
            swept.push_back(i);
    std::vector<Profile> profiles;
    std::vector<Extended> at(point.begin(), point.end());
    for (const int i : swept) {
        Profile p;
        p.x = sweep(model.low(i), model.high(i), steps);
        const auto slot = static_cast<std::size_t>(i - 1);
        for (const Extended v : p.x) {
            at[slot] = v;
            p.estimate.push_back(model.estimate(at));
        }
        // Restores the swept coordinate so that the next profile starts from the unchanged point.
        at[slot] = point[slot];
        profiles.push_back(std::move(p));
    }
    return profiles;
}

ResponseMap responseMap(const ResponseModel& model, std::span<const Extended> point, int across,
                        int up, int steps)
{
    ResponseMap map;
    map.across = across;
    map.up = up;
    map.xs = sweep(model.low(across), model.high(across), steps);
    map.ys = sweep(model.low(up), model.high(up), steps);
    map.values.reserve(map.xs.size() * map.ys.size());
    std::vector<Extended> at(point.begin(), point.end());
    // ys outside and xs inside fill values row after row, matching value(c, r).
    for (const Extended y : map.ys) {
        at[static_cast<std::size_t>(up - 1)] = y;
        for (const Extended x : map.xs) {
            at[static_cast<std::size_t>(across - 1)] = x;
            map.values.push_back(model.estimate(at));
        }
    }
    return map;
}

}  // namespace trelo
