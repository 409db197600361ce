/*
 * Works out what a landscape view shows for a run and how it is coloured and exported.
 * ComputeRunLandscape picks the held point with runBestPoint, falling back to the middle of the
 * bounds, and passes it to ComputeLandscape for the grid. It then adds the last generation from
 * lastGeneration when a state is given. colourScaleOf sets the colour range from the values that
 * did not fault, ColourScale::fraction places each value on that range, and landscapeCsv writes
 * the grid out one point per line.
 */
#include "zolva/handlers/LandscapeView.h"

#include <algorithm>

#include "platform/NumberText.h"
#include "zolva/engine/ChromosomeCode.h"

namespace zolva {

namespace {

// The full range must be more than this many times the central range before the scale is clipped.
constexpr Extended ClipRatio = 1000;
constexpr double TailShare = 0.02;  // cut from each end when clipping

// NotInForce falls out of the switch to the empty string, so that constraint's CSV column is
// blank.
const char* sideText(ConstraintSide side)
{
    switch (side) {
    case ConstraintSide::Met:
        return "met";
    case ConstraintSide::Violated:
        return "violated";
    case ConstraintSide::Fault:
        return "fault";
    case ConstraintSide::NotInForce:
        break;
    }
    return "";
}

}  // namespace

// A shown result wins over the state, since it may be the refined point; NoBestValue in the state
// means no individual qualified.
std::optional<TUkwValues> runBestPoint(const std::optional<RunReport>& report,
                                       const RunState* state)
{
    if (report && report->result)
        return report->result->point;
    if (state && state->BestVal != NoBestValue)
        return state->BestSol;
    return std::nullopt;
}

// Genes are indexed by unknown, then by individual; slots from NofUkw on are left zero.
std::vector<TUkwValues> lastGeneration(const RunState& state, const RunConditions& c)
{
    std::vector<TUkwValues> points;
    if (!state.Robust.individuals.empty()) {
        for (const RobustIndividual& one : state.Robust.individuals)
            points.push_back(one.point);
        return points;
    }
    for (int i = 0; i < c.NofPop; ++i) {
        TUkwValues values{};
        for (int u = 0; u < c.NofUkw; ++u)
            values[u] = DecodeValue(state.Genes[u][i], c.NofGen, c.MinVal[u], c.MaxVal[u]);
        points.push_back(values);
    }
    return points;
}

RunLandscape ComputeRunLandscape(const Problem& problem, const std::optional<RunReport>& report,
                                 const RunState* state, int xSlot, int ySlot, int size)
{
    const RunConditions& c = problem.conditions;
    RunLandscape land;
    land.best = runBestPoint(report, state);
    // With no best point, each unknown is held at the middle of its bounds, e.g. bounds -2 and 6
    // give 2.
    TUkwValues held{};
    if (land.best)
        held = *land.best;
    else
        for (int u = 0; u < c.NofUkw; ++u)
            held[u] = c.MinVal[u] + (c.MaxVal[u] - c.MinVal[u]) / 2;
    land.grid = ComputeLandscape(problem, xSlot, ySlot, size, held);
    if (state)
        land.individuals = lastGeneration(*state, c);
    return land;
}

double ColourScale::fraction(Extended value) const
{
    // An all-faulted grid or a zero-width range (every value equal) maps to the middle, 0.5, which
    // also avoids dividing by zero.
    if (empty || !(high > low))
        return 0.5;
    const Extended f = (value - low) / (high - low);
    return static_cast<double>(std::clamp<Extended>(f, 0, 1));
}

ColourScale colourScaleOf(const Landscape& grid)
{
    std::vector<Extended> values;
    for (const LandscapePoint& p : grid.points)
        if (!p.fault)
            values.push_back(p.value);
    ColourScale scale;
    if (values.empty())
        return scale;
    std::sort(values.begin(), values.end());
    scale.empty = false;
    scale.low = values.front();
    scale.high = values.back();
    const auto last = values.size() - 1;
    // With 101 values, last is 100 and cut is 2, so the central range runs from values[2] to
    // values[98]. With fewer than 51 values cut is 0, the central range is the full range, and no
    // clipping can happen.
    const auto cut = static_cast<std::size_t>(static_cast<double>(last) * TailShare);
    const Extended centralLow = values[cut];
    const Extended centralHigh = values[last - cut];
    // If the central values are all equal, their range is 0 and any spread clips the scale to one
    // value; fraction then gives 0.5 for every value.
    if ((scale.high - scale.low) > ClipRatio * (centralHigh - centralLow)) {
        scale.low = centralLow;
        scale.high = centralHigh;
        scale.clipped = true;
    }
    return scale;
}

std::string landscapeCsv(const Problem& problem, const Landscape& grid)
{
    std::string csv = shownLetter(problem.unknowns[grid.xSlot]) + "," +
                      shownLetter(problem.unknowns[grid.ySlot]) +
                      ",Value,Fault,Constraint1,Constraint2\n";
    for (int row = 0; row < grid.size; ++row)
        for (int col = 0; col < grid.size; ++col) {
            // The column picks the x and the row picks the y.
            const LandscapePoint& p = grid.at(col, row);
            csv += exactText(grid.xs[col]) + "," + exactText(grid.ys[row]) + ",";
            // Both branches add the same number of commas: a value gives "3," then an empty Fault
            // column, and a fault gives an empty value then "fault".
            csv += p.fault ? std::string(",fault") : exactText(p.value) + ",";
            csv += std::string(",") + sideText(p.sides[0]) + "," + sideText(p.sides[1]) + "\n";
        }
    return csv;
}

}  // namespace zolva
