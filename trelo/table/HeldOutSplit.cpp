// The held-out rows: a partial shuffle of the row numbers with the program's generator.
#include "trelo/table/HeldOutSplit.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace trelo {

// share × rows is rounded to a whole count, so 0.25 of 10 rows gives 2.5, which becomes 3 held-out
// rows.
std::size_t heldOutCount(std::size_t rows, Extended share)
{
    return static_cast<std::size_t>(std::llround(share * static_cast<Extended>(rows)));
}

std::vector<bool> drawHeldOut(std::size_t rows, Extended share, Random& random)
{
    const std::size_t count = heldOutCount(rows, share);
    // The generator draws below 2^32: more rows than that are refused, not narrowed.
    if (rows > UINT32_MAX)
        throw std::length_error("a held-out share of more than 4294967295 rows");
    std::vector<std::size_t> order(rows);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Flags are set by row number (order[i]), not by draw position, so the result reads in the
    // table's own row order.
    std::vector<bool> held(rows, false);
    for (std::size_t i = 0; i < count; ++i) {
        // j falls in i..rows-1 and the swap moves a row not yet picked to place i, so no row is
        // held out twice; with 5 rows, the first draw is below 5 and the second below 4.
        const std::size_t j = i + random.nextBelow(static_cast<std::uint32_t>(rows - i));
        std::swap(order[i], order[j]);
        held[order[i]] = true;
    }
    return held;
}

std::vector<bool> drawValidation(const std::vector<bool>& held, Extended share, Random& random)
{
    // left maps positions among the training rows back to table rows: held {T,F,F,T,F} gives left
    // {1,2,4}, and drawn[n] lands on row left[n].
    std::vector<std::size_t> left;
    for (std::size_t r = 0; r < held.size(); ++r)
        if (!held[r])
            left.push_back(r);
    const std::vector<bool> drawn = drawHeldOut(left.size(), share, random);
    std::vector<bool> validation(held.size(), false);
    for (std::size_t n = 0; n < left.size(); ++n)
        validation[left[n]] = drawn[n];
    return validation;
}

}  // namespace trelo
