#pragma once
// Cells that hold no value ("", "NA", "NaN") in the chosen columns of a table: the rows that
// hold them are refused, or left out when the user asks for it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "trelo/table/DataTable.h"

namespace trelo {

// Whether a cell holds no value: empty, "NA" or "NaN" in any case, after trimming.
bool isMissingCell(std::string_view cell);

// The table's rows that hold a value in every one of `columns`, and how many were left out; or,
// without `skipMissing`, the first missing cell named by file, line and column.
struct CompleteRows {
    std::optional<DataTable> kept;  // the rows kept, only when some were left out
    std::size_t skipped = 0;
    std::string error;
    bool ok() const { return error.empty(); }
};
CompleteRows completeRows(const DataTable& table, const std::vector<std::size_t>& columns,
                          bool skipMissing);

}  // namespace trelo
