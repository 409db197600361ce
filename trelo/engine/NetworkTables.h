#pragma once
// The network's fixed-size tables. Every table is indexed from 1; slot 0 stays unused.
#include <array>
#include <cstddef>
#include <vector>

#include "platform/Extended.h"

namespace trelo {

inline constexpr int MaxNodes = 30;  // nodes of a layer, bias node included
inline constexpr int MaxInputs = 29;  // one input slot is the bias node
inline constexpr int MaxHiddenNodes = 29;  // one hidden slot is the bias node
inline constexpr int MaxOutputs = 30;
inline constexpr int MaxSampleRows = 200;  // supervised samples, and rows to estimate

// The values of one layer, one sample's inputs or outputs, or one row of ranges: 1..30.
using TNodeRow = std::array<Extended, MaxNodes + 1>;
// Samples 1..rows, each a TNodeRow: 200 rows, the most the memos hold, unless made larger for a
// larger table of samples.
class TSmplTable : public std::vector<TNodeRow> {
public:
    TSmplTable() : TSmplTable(MaxSampleRows) {}
    explicit TSmplTable(std::size_t rows) : std::vector<TNodeRow>(rows + 1) {}
};
// Weights from a lower-layer node (row 1..30) to an upper-layer node (column 1..30).
using TWghtTable = std::array<TNodeRow, MaxNodes + 1>;

}  // namespace trelo
