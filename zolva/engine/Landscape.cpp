/*
 * Compiles the problem once and evaluates every grid point through the resulting run context, then
 * classifies each point against the constraints. A fault at a point, whether the evaluation
 * reports it or a PlatformError is thrown, marks only that point and the grid goes on. The first
 * fault message found is kept for the caller.
 */
#include "zolva/engine/Landscape.h"

#include <cmath>

#include "platform/Errors.h"
#include "platform/Random.h"
#include "zolva/engine/CompiledRun.h"
#include "zolva/engine/ConstraintMethods.h"

namespace zolva {

namespace {

// Where `values` lies against each constraint in force.
std::array<ConstraintSide, 2> constraintSides(RunContext& run, const TUkwValues& values)
{
    std::array<ConstraintSide, 2> sides{ConstraintSide::NotInForce, ConstraintSide::NotInForce};
    for (int k = 1; k <= 2; ++k) {
        if (!run.constraints.inUse(k))
            continue;
        try {
            const Evaluation g =
                run.constraints.formula(k).evaluate(run.conditions.NofUkw, run.unknowns, values);
            // The slack is the right-hand value minus the formula's value, so it is positive when
            // g lies below R. A non-finite slack, such as one from an infinite g, is counted as a
            // fault and is never passed to MeetsConstraint.
            const Extended slack = run.constraints.rightHands()[k - 1] - g.value;
            if (g.faulty() || !std::isfinite(slack))
                sides[k - 1] = ConstraintSide::Fault;
            else
                sides[k - 1] =
                    MeetsConstraint(run, slack) ? ConstraintSide::Met : ConstraintSide::Violated;
        } catch (const PlatformError&) {
            sides[k - 1] = ConstraintSide::Fault;
        }
    }
    return sides;
}

}  // namespace

Extended gridValue(Extended min, Extended max, int i, int size)
{
    // The last point returns max itself because the interpolation can round short of it. For
    // example, size 3 over 0..1 gives 0, 0.5 and 1. This needs size >= 2, which LandscapeMinGrid
    // requires.
    if (i == size - 1)
        return max;
    return min + (max - min) * i / (size - 1);
}

Landscape ComputeLandscape(const Problem& problem, int xSlot, int ySlot, int size,
                           const TUkwValues& held)
{
    CompiledRun compiled(problem, [](int, const std::string&) {});
    Random random;  // the context needs one; the grid draws nothing
    RunContext run = compiled.context(problem.conditions, problem.unknowns, random);
    const RunConditions& c = problem.conditions;

    Landscape land;
    land.xSlot = xSlot;
    land.ySlot = ySlot;
    land.size = size;
    for (int i = 0; i < size; ++i) {
        land.xs.push_back(gridValue(c.MinVal[xSlot], c.MaxVal[xSlot], i, size));
        land.ys.push_back(gridValue(c.MinVal[ySlot], c.MaxVal[ySlot], i, size));
    }
    // Reserves all size * size points in one allocation, taking the product in size_t.
    land.points.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col) {
            LandscapePoint p;
            p.values = held;
            // Columns vary x and rows vary y, matching the points[row * size + col] layout that
            // Landscape::at reads.
            p.values[xSlot] = land.xs[col];
            p.values[ySlot] = land.ys[row];
            try {
                Evaluation f = run.function.evaluate(c.NofUkw, run.unknowns, p.values);
                p.value = f.value;
                // p.value keeps whatever the evaluation produced even when the point faulted, so
                // readers must check p.fault.
                if (f.faulty() || !std::isfinite(f.value)) {
                    p.fault = true;
                    if (land.firstFault.empty() && !f.fault->messages.empty())
                        land.firstFault = f.fault->messages.front();
                }
            } catch (const PlatformError& error) {
                p.fault = true;
                if (land.firstFault.empty())
                    land.firstFault = error.what();
            }
            // Constraint sides come from their own evaluations, so they are filled in even where
            // the function itself faulted.
            p.sides = constraintSides(run, p.values);
            land.points.push_back(p);
        }
    return land;
}

}  // namespace zolva
