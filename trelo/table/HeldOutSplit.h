#pragma once
// The rows held out of training: a share of the rows drawn with the program's generator, so the
// same seed holds out the same rows.
#include <cstddef>
#include <vector>

#include "platform/Extended.h"
#include "platform/Random.h"

namespace trelo {

// The number of rows a share in 0..1 holds out: share × rows rounded, halves away from zero.
std::size_t heldOutCount(std::size_t rows, Extended share);

// One flag per row, true for a held-out row: heldOutCount(rows, share) rows, each set of that
// size equally likely (a partial Fisher-Yates shuffle of the row numbers, one integer draw per
// held-out row).
std::vector<bool> drawHeldOut(std::size_t rows, Extended share, Random& random);

// The validation rows, drawn like the held-out rows from the rows that `held` leaves for
// training: one flag per row of `held`, true for heldOutCount(rows left, share) of them.
std::vector<bool> drawValidation(const std::vector<bool>& held, Extended share, Random& random);

}  // namespace trelo
