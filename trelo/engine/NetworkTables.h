#pragma once
// The network's tables, sized to the network and its data. Every table is indexed from 1; slot 0
// of each row and column stays unused.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/Extended.h"

namespace trelo {

// The most nodes a layer's count may give: with its bias node the count still fits an int.
// Memory is the real limit.
inline constexpr int MaxLayerNodes = INT32_MAX - 1;

// One row of a table or a TNodeRow, as read (x, t) or written (h, o) by the network's passes.
using ConstRow = std::span<const Extended>;
using Row = std::span<Extended>;

// The values of one layer, one sample's inputs or outputs, or one row of ranges: 1..nodes.
class TNodeRow : public std::vector<Extended> {
public:
    TNodeRow() = default;
    explicit TNodeRow(int nodes) : std::vector<Extended>(static_cast<std::size_t>(nodes) + 1) {}

    // Makes room for nodes 1..nodes: values already held stay, new ones are 0.
    void holdNodes(int nodes)
    {
        if (size() < static_cast<std::size_t>(nodes) + 1)
            resize(static_cast<std::size_t>(nodes) + 1);
    }
};

// Rows 1..rows of columns 1..columns in one block of memory, row after row: table[r][c].
class ExtendedTable {
public:
    ExtendedTable() = default;
    ExtendedTable(int rows, int columns)
        : rows_(rows), stride_(static_cast<std::size_t>(columns) + 1),
          values_((static_cast<std::size_t>(rows) + 1) * stride_)
    {}

    Row operator[](int r)
    {
        return {values_.data() + static_cast<std::size_t>(r) * stride_, stride_};
    }
    ConstRow operator[](int r) const
    {
        return {values_.data() + static_cast<std::size_t>(r) * stride_, stride_};
    }
    // Rows held, slot 0 included, as a container's size.
    std::size_t size() const { return values_.empty() ? 0 : static_cast<std::size_t>(rows_) + 1; }
    int rows() const { return rows_; }
    int columns() const { return static_cast<int>(stride_) - 1; }

    void fill(Extended value) { values_.assign(values_.size(), value); }
    // Makes room for rows 1..rows and columns 1..columns: every value held keeps its place, new
    // ones are 0. A table never shrinks, so values outside the shape in use survive a change of
    // shape, as in tables of a fixed size.
    void fit(int rows, int columns);

    bool operator==(const ExtendedTable&) const = default;

private:
    int rows_ = 0;
    std::size_t stride_ = 0;  // columns + 1
    std::vector<Extended> values_;
};

inline void ExtendedTable::fit(int rows, int columns)
{
    const std::size_t wantStride = static_cast<std::size_t>(columns) + 1;
    if (rows <= rows_ && wantStride <= stride_)
        return;
    ExtendedTable grown(std::max(rows, this->rows()), std::max(columns, this->columns()));
    for (std::size_t r = 0; r < size(); ++r)
        for (std::size_t c = 0; c < stride_; ++c)
            grown.values_[r * grown.stride_ + c] = values_[r * stride_ + c];
    *this = std::move(grown);
}

// Samples: rows 1..rows of the data, each as wide as its columns.
using TSmplTable = ExtendedTable;
// Weights from a lower-layer node (row) to an upper-layer node (column).
using TWghtTable = ExtendedTable;

}  // namespace trelo
