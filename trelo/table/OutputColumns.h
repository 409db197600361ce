#pragma once
// The chosen output columns as the network's outputs: a column of numbers is one output; a
// column of text (its first cell is not a number) holds class names and becomes one output per
// class, 1 for the row's class and 0 for the others, named after the class.
#include <cstddef>
#include <string>
#include <vector>

#include "trelo/table/DataColumns.h"
#include "trelo/table/DataTable.h"

namespace trelo {

struct OutputColumn {
    std::size_t column = 0;
    std::vector<std::string> classes;  // in order of first appearance; empty for numbers
};

// Each chosen column of `table` as numbers or as classes (the classes the table's rows hold),
// or why a text column is no column of classes: its cells are numbers written with thousands
// separators, or it holds more than MaxClasses classes in fewer than twice as many rows.
struct OutputKinds {
    std::vector<OutputColumn> columns;
    std::string error;
    bool ok() const { return error.empty(); }
};
inline constexpr std::size_t MaxClasses = 100;
OutputKinds outputColumns(const DataTable& table, const std::vector<std::size_t>& columns);

// One name per output: a number column's own, a class column's classes.
std::vector<std::string> outputNames(const DataTable& table,
                                     const std::vector<OutputColumn>& outputs);

// The outputs of every row of `table` (whose columns bear the same names as those `outputs`
// were found in) as numbers, and as the texts that a memo line holds: a number cell's text, "1"
// or "0" for a class. The first cell that is not a number, or a class that the outputs do not
// know, is refused by file, line and column. A class is found by hashing, not by a search.
struct OutputRows {
    NumberRows values;
    std::vector<std::vector<std::string>> texts;
};
OutputRows outputRows(const DataTable& table, const std::vector<std::size_t>& columns,
                      const std::vector<OutputColumn>& outputs);

}  // namespace trelo
