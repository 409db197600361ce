/*
 * Solves an n×n system by forward elimination with row swaps, then back substitution, working on
 * its own by-value copies of the matrix and the right-hand side.
 */
#include "zolva/engine/DenseSolve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zolva {

std::optional<DenseVector> SolveDense(int n, DenseMatrix m, DenseVector r)
{
    Extended largest = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            largest = std::max(largest, std::fabs(m[i][j]));
    // The singularity threshold scales with the matrix: with a largest entry of 2000, a pivot must
    // exceed 2E-13.
    const Extended least = 1E-16L * largest;
    // An all-zero matrix, or one with an infinite entry, is rejected before any elimination.
    if (!(largest > 0) || !std::isfinite(largest))
        return std::nullopt;
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int i = col + 1; i < n; ++i)
            if (std::fabs(m[i][col]) > std::fabs(m[pivot][col]))
                pivot = i;
        if (!(std::fabs(m[pivot][col]) > least))
            return std::nullopt;
        // Bringing the largest entry of the column up as pivot limits the growth of rounding
        // errors; r is swapped alongside so each row keeps its own right-hand value.
        std::swap(m[pivot], m[col]);
        std::swap(r[pivot], r[col]);
        for (int i = col + 1; i < n; ++i) {
            const Extended factor = m[i][col] / m[col][col];
            for (int j = col; j < n; ++j)
                m[i][j] -= factor * m[col][j];
            r[i] -= factor * r[col];
        }
    }
    DenseVector x{};
    for (int i = n - 1; i >= 0; --i) {
        Extended sum = r[i];
        for (int j = i + 1; j < n; ++j)
            sum -= m[i][j] * x[j];
        x[i] = sum / m[i][i];
        if (!std::isfinite(x[i]))
            return std::nullopt;
    }
    return x;
}

}  // namespace zolva
