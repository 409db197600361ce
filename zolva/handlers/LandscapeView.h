#pragma once
// What the Landscape window and zolva-batch --landscape draw from the last run: the grid over two
// unknowns held at the run's best point, the last generation's individuals, the colour scale, and
// the grid as CSV.
#include <optional>
#include <string>
#include <vector>

#include "zolva/engine/Landscape.h"
#include "zolva/engine/RunReport.h"
#include "zolva/engine/RunState.h"

namespace zolva {

inline constexpr int LandscapeDefaultGrid = 61;

// The landscape of one run with what is marked on it.
struct RunLandscape {
    Landscape grid;
    std::optional<TUkwValues> best;  // the best point; none when the run found none
    std::vector<TUkwValues> individuals;  // the last generation's
};

// The point the run's best holds the other unknowns at: the shown result (the refined point when
// refined), else the best the state kept; none before any individual qualified.
std::optional<TUkwValues> runBestPoint(const std::optional<RunReport>& report,
                                       const RunState* state);

// The points of the last generation: the robust population, or the genes decoded.
std::vector<TUkwValues> lastGeneration(const RunState& state, const RunConditions& c);

// The landscape of `problem` over slots `xSlot` and `ySlot`, the others held at the best point
// (the middle of their bounds when there is none).
RunLandscape ComputeRunLandscape(const Problem& problem, const std::optional<RunReport>& report,
                                 const RunState* state, int xSlot, int ySlot, int size);

// The values the colours span. Values far off the bulk (near 1E300, say) would leave every other
// point one colour: when the full range is over 1000 times that of the central 96 % of the
// values, the scale is clipped to that central range and says so.
struct ColourScale {
    Extended low = 0;
    Extended high = 0;
    bool clipped = false;
    bool empty = true;  // no point has a value (all faulted)

    // Where `value` lies on the scale, 0 to 1 (clipped at the ends).
    double fraction(Extended value) const;
};
ColourScale colourScaleOf(const Landscape& grid);

// The grid as CSV: a header "X,Y,Value,Fault,Constraint1,Constraint2" with the unknowns' letters,
// then a line per point, row by row from the lowest y: the values with every digit, the value
// empty and "fault" where the evaluation faulted, and "met", "violated", "fault" or "" (not in
// force) for each constraint.
std::string landscapeCsv(const Problem& problem, const Landscape& grid);

}  // namespace zolva
