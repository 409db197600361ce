#pragma once
// How far a setting lies from the rows a network was trained on: the distance to the nearest
// training row with each input scaled to its range, so that 0.1 means a tenth of the ranges.
#include <cstddef>
#include <optional>
#include <span>

#include "trelo/engine/NetworkTables.h"
#include "trelo/engine/ValueRows.h"

namespace trelo {

// The distance a setting may lie from the nearest training row and still count as measured.
inline constexpr Extended MeasuredRegionDefault = 0.1L;

struct NearestRow {
    std::size_t row = 0;  // 0-based index into the rows
    Extended distance = 0;
};

// The row of `rows` (each its inputs first; more items are ignored) nearest to `point` (one value
// per input): sqrt of the sum over inputs of ((point - row) / (Max - Min))², inputs 1..`inputs`
// of the ranges Max, Min; an input without a range adds nothing. Nothing without rows.
std::optional<NearestRow> nearestRow(const ValueRows& rows, std::span<const Extended> point,
                                     const TNodeRow& Max, const TNodeRow& Min, int inputs);

}  // namespace trelo
