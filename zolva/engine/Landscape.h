#pragma once
// The function over a grid of two unknowns, the others held: each point's value through the
// compiled evaluation a run uses (so the same value to the last bit), whether its evaluation
// faulted, and on which side of each constraint in force it lies.
#include <array>
#include <string>
#include <vector>

#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/Problem.h"

namespace zolva {

inline constexpr int LandscapeMinGrid = 2;
inline constexpr int LandscapeMaxGrid = 1001;

// Where a grid point lies against one constraint.
enum class ConstraintSide { NotInForce, Met, Violated, Fault };

struct LandscapePoint {
    TUkwValues values{};  // by slot of the problem's unknowns
    Extended value = 0;  // the function's value; meaningless when `fault`
    bool fault = false;  // the function's evaluation faulted
    std::array<ConstraintSide, 2> sides{ConstraintSide::NotInForce, ConstraintSide::NotInForce};
};

struct Landscape {
    int xSlot = 0;  // the slots of the unknowns across and up
    int ySlot = 1;
    int size = 0;  // points per side
    std::vector<Extended> xs;  // the grid's values across, Min to Max
    std::vector<Extended> ys;  // and up
    std::vector<LandscapePoint> points;  // row by row from the lowest y: points[row * size + col]
    std::string firstFault;  // the first message of the first point that faulted, if any

    const LandscapePoint& at(int col, int row) const
    {
        return points[static_cast<std::size_t>(row) * static_cast<std::size_t>(size) +
                      static_cast<std::size_t>(col)];
    }
};

// Point i of `size` from `min` to `max`, both ends exact.
Extended gridValue(Extended min, Extended max, int i, int size);

// The landscape of `problem` over slots `xSlot` and `ySlot` (distinct, below NofUkw) within their
// bounds, `size` points a side (LandscapeMinGrid to LandscapeMaxGrid), the other unknowns held at
// `held`. A formula that does not convert throws FormulaError; a point whose evaluation faults,
// or raises a floating-point fault, is marked and the grid goes on.
Landscape ComputeLandscape(const Problem& problem, int xSlot, int ySlot, int size,
                           const TUkwValues& held);

}  // namespace zolva
