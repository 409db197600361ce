#pragma once
// Square linear systems of at most ten unknowns, solved by Gaussian elimination with partial
// pivoting: the small systems of the refinement's quadratic steps and restorations.
#include <array>
#include <optional>

#include "platform/Extended.h"

namespace zolva {

inline constexpr int DenseCapacity = 10;
using DenseVector = std::array<Extended, DenseCapacity>;
using DenseMatrix = std::array<DenseVector, DenseCapacity>;

// The solution x of m x = r in rows and columns 0..n-1; nothing when the matrix is singular (a
// pivot below 1E-16 of the matrix's largest entry) or the solution is not finite.
std::optional<DenseVector> SolveDense(int n, DenseMatrix m, DenseVector r);

}  // namespace zolva
