#pragma once
// The quadratic step of the refinement: minimises g.d + d'Bd/2 subject to linear rows a.d <= b,
// for a symmetric positive definite B of at most five unknowns and at most twelve rows (two
// constraints and both bounds of five unknowns), each b at least 0 so that d = 0 is feasible.
//
// So few unknowns and rows allow the plainest exact method: the minimum lies where some set of
// at most n rows holds with equality, so every such set is solved as an equality-constrained
// problem (one small linear system each) and the best solution that meets all the other rows is
// the minimum. This needs no pivoting rules and no start, and is exact for degenerate corners.
#include <array>
#include <vector>

#include "platform/Extended.h"
#include "zolva/engine/EngineTypes.h"

namespace zolva {

using SmallVector = std::array<Extended, UnknownSlots>;
using SmallMatrix = std::array<SmallVector, UnknownSlots>;

struct QpRow {
    SmallVector a;
    Extended b;
};

struct QpStep {
    SmallVector d{};
    std::vector<Extended> multipliers;  // per row, 0 for a row that does not hold with equality
    std::vector<bool> active;  // the rows that hold with equality at d
};

QpStep SolveSmallQp(int n, const SmallMatrix& B, const SmallVector& g,
                    const std::vector<QpRow>& rows);

}  // namespace zolva
