#pragma once
// The estimate of one output where some inputs sweep their ranges and the others stay at a
// current point: one curve per input (the profiles) and a grid over two inputs (the map). Every
// value is the engine's own estimate, as Estimate computes it for a row of those inputs.
#include <span>
#include <vector>

#include "trelo/engine/NetworkFormula.h"
#include "trelo/engine/TEngine.h"

namespace trelo {

// The estimate of output `output` (1-based) at points given in the data's units.
class ResponseModel {
public:
    ResponseModel(const TEngine& engine, const NodeFunction& f, int output);

    int inputs() const { return engine_.NofIpNd - 1; }
    const TEngine& engine() const { return engine_; }
    // Input i's range (1-based), as the training rows gave it.
    Extended low(int i) const { return engine_.MinX[i]; }
    Extended high(int i) const { return engine_.MaxX[i]; }
    // The estimate at `point` (one value per input): the row normalised as Estimate does, then
    // the forward pass and the output's scale.
    Extended estimate(std::span<const Extended> point) const;

private:
    const TEngine& engine_;
    NodeFunction f_;
    int output_;
    mutable TSmplTable row_;  // the normalised row, kept so that a sweep allocates once
};

// `steps` values from `low` to `high`, both ends exact (a single step gives `low`).
std::vector<Extended> sweep(Extended low, Extended high, int steps);

// One input swept over its range, the others at the current point.
struct Profile {
    std::vector<Extended> x;
    std::vector<Extended> estimate;
};

// The profiles of every input (input 1 first) at `point`, `steps` values each; with `inputs`,
// of those inputs (1-based) only, in their order.
std::vector<Profile> responseProfiles(const ResponseModel& model, std::span<const Extended> point,
                                      int steps, const std::vector<int>& inputs = {});

// The estimate over inputs `across` and `up` (1-based), the others at the current point:
// value(c, r) at (xs[c], ys[r]).
struct ResponseMap {
    int across = 1, up = 2;
    std::vector<Extended> xs, ys;
    std::vector<Extended> values;  // row after row: r × xs.size() + c
    Extended value(std::size_t c, std::size_t r) const { return values[r * xs.size() + c]; }
};

ResponseMap responseMap(const ResponseModel& model, std::span<const Extended> point, int across,
                        int up, int steps);

}  // namespace trelo
