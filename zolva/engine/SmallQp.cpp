/*
 * Enumerates every subset of the rows as a set held with equality, solves each subset's KKT system
 * with SolveDense, and keeps the step that meets every other row and has the lowest objective
 * below 0. Each subset replaces the step, multipliers and active flags together, so they always
 * describe the same set. When no set does better, the result is d = 0 with every multiplier 0 and
 * no active row.
 */
#include "zolva/engine/SmallQp.h"

#include <bit>
#include <cmath>

#include "zolva/engine/DenseSolve.h"

namespace zolva {

namespace {

Extended dot(int n, const SmallVector& a, const SmallVector& b)
{
    Extended sum = 0;
    for (int i = 0; i < n; ++i)
        sum += a[i] * b[i];
    return sum;
}

// Returns g.d + d'Bd/2, forming d'Bd as the sum of d[i] times the dot of B's row i with d.
Extended objective(int n, const SmallMatrix& B, const SmallVector& g, const SmallVector& d)
{
    Extended quadratic = 0;
    for (int i = 0; i < n; ++i)
        quadratic += d[i] * dot(n, B[i], d);
    return dot(n, g, d) + quadratic / 2;
}

}  // namespace

QpStep SolveSmallQp(int n, const SmallMatrix& B, const SmallVector& g,
                    const std::vector<QpRow>& rows)
{
    const int m = static_cast<int>(rows.size());
    QpStep best;
    best.multipliers.assign(rows.size(), 0);
    best.active.assign(rows.size(), false);
    // Only a strictly lower objective replaces the best, so a step no better than standing still
    // leaves d = 0.
    Extended bestObjective = 0;  // d = 0 is feasible
    // With twelve rows this loop tries 4096 sets, of which those with more than n rows are
    // skipped.
    for (unsigned set = 0; set < (1U << m); ++set) {
        const int s = std::popcount(set);
        // More than n equality rows on n unknowns generally leave the system singular, so such
        // sets are not solved.
        if (s > n)
            continue;
        // The system [B A'; A 0] [d; lambda] = [-g; b] of the rows in the set.
        DenseMatrix kkt{};
        DenseVector right{};
        std::vector<int> inSet;
        for (int j = 0; j < m; ++j)
            if (set & (1U << j))
                inSet.push_back(j);
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < n; ++k)
                kkt[i][k] = B[i][k];
            right[i] = -g[i];
        }
        // Each row of the set fills row n + r and column n + r symmetrically; the lower-right
        // block stays 0 from kkt{}.
        for (int r = 0; r < s; ++r) {
            const QpRow& row = rows[inSet[r]];
            for (int i = 0; i < n; ++i)
                kkt[n + r][i] = kkt[i][n + r] = row.a[i];
            right[n + r] = row.b;
        }
        const std::optional<DenseVector> solution = SolveDense(n + s, kkt, right);
        // A singular system, such as one from dependent rows, gives no step for this set.
        if (!solution)
            continue;
        SmallVector d{};
        for (int i = 0; i < n; ++i)
            d[i] = (*solution)[i];
        bool meets = true;
        for (int j = 0; j < m && meets; ++j) {
            if (set & (1U << j))
                continue;
            const Extended ad = dot(n, rows[j].a, d);
            // The tolerance grows with |b| and with |a|·|d|, so large rows or steps are not
            // rejected for rounding alone.
            const Extended allowance =
                1E-14L *
                (1 + std::fabs(rows[j].b) + std::sqrt(dot(n, rows[j].a, rows[j].a) * dot(n, d, d)));
            meets = ad <= rows[j].b + allowance;
        }
        const Extended value = objective(n, B, g, d);
        // The comparison written as !(value < bestObjective) also rejects a NaN objective.
        if (!meets || !std::isfinite(value) || !(value < bestObjective))
            continue;
        bestObjective = value;
        best.d = d;
        best.multipliers.assign(rows.size(), 0);
        best.active.assign(rows.size(), false);
        for (int r = 0; r < s; ++r) {
            best.multipliers[inSet[r]] = (*solution)[n + r];
            best.active[inSet[r]] = true;
        }
    }
    return best;
}

}  // namespace zolva
