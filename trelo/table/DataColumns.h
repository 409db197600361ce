#pragma once
// Choosing columns of a DataTable by name or number, and reading them as numbers.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Extended.h"
#include "trelo/table/DataTable.h"

namespace trelo {

// Columns (from 0) in the order chosen, or what was wrong with the choice.
struct ColumnChoice {
    std::vector<std::size_t> columns;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Reads a comma list of column names, 1-based numbers and ranges of them ("x,y", "1,3", "5-7",
// "a-c"). A number, and a range of two numbers, is always a position, even where a header's name
// reads the same; only other text is looked up as a name. A name in double quotes ("price, EUR",
// "" for a quote in it) may hold commas and dashes and is only a name. Refuses an unknown
// column, a name that two columns bear and a column chosen twice.
ColumnChoice chooseColumns(std::string_view text, const DataTable& table);

// The inputs and outputs together: a column in both is chosen twice.
std::string overlapError(const DataTable& table, const std::vector<std::size_t>& inputs,
                         const std::vector<std::size_t>& outputs);

// The chosen columns of every row as numbers, or the first cell that is not one, named by file,
// line and column ("iris.csv line 2, column 'sepal width (cm)': 'x3.5' is not a number").
struct NumberRows {
    std::vector<std::vector<Extended>> rows;
    std::string error;
    bool ok() const { return error.empty(); }
};
NumberRows numberRows(const DataTable& table, const std::vector<std::size_t>& columns);

// The cell of row `r` in `column` is not a number: where it stands, and for a number written
// with thousands separators how it reads without them.
std::string notANumber(const DataTable& table, std::size_t r, std::size_t column);

}  // namespace trelo
