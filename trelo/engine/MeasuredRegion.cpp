/*
 * Scans every row once, keeping the smallest scaled squared distance, and takes the square root
 * only of the winner's sum.
 */
#include "trelo/engine/MeasuredRegion.h"

#include <cmath>

namespace trelo {

std::optional<NearestRow> nearestRow(const ValueRows& rows, std::span<const Extended> point,
                                     const TNodeRow& Max, const TNodeRow& Min, int inputs)
{
    std::optional<NearestRow> nearest;
    Extended best = 0;  // the nearest row's squared distance
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Extended sum = 0;
        for (int i = 1; i <= inputs; ++i) {
            const Extended range = Max[i] - Min[i];
            // A range of zero, or one that is not a number, fails this test, so that input adds
            // nothing to any row's sum.
            if (!(range > 0))
                continue;
            const auto slot = static_cast<std::size_t>(i - 1);
            const Extended d = (point[slot] - rows[r][slot]) / range;
            sum += d * d;
            // A partial sum only grows, so a row that has reached the best sum cannot win. Ties
            // keep the earlier row, since a later row needs a strictly smaller sum.
            if (nearest && sum >= best)
                break;  // no nearer than the nearest so far
        }
        if (!nearest || sum < best) {
            nearest = NearestRow{r, 0};
            best = sum;
        }
    }
    if (nearest)
        nearest->distance = std::sqrt(best);
    return nearest;
}

}  // namespace trelo
