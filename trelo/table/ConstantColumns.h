#pragma once
// Chosen columns that hold one value only in the rows to train. An output's range of zero width
// cannot be scaled to the working range: the import is refused. An input carries no information:
// it is kept, so that the network has an input for every chosen column, and the engine reads it
// as a fixed value; a note names it.
#include <cstddef>
#include <string>
#include <vector>

#include "trelo/engine/ValueRows.h"
#include "trelo/table/DataTable.h"
#include "trelo/table/OutputColumns.h"

namespace trelo {

// The first output of one value (or one class) in `samples` (rows of the inputs, then the
// outputs), or a class in none of them, named by file, column number and name; empty if none.
// `split`: some rows were held out or set aside, so the message speaks of the rows to train.
std::string constantOutputError(const DataTable& table, const std::vector<OutputColumn>& outputs,
                                std::size_t inputs, const ValueRows& samples, bool split);

// The note on the inputs of one value in `samples`, naming them all; empty if none.
std::string constantInputNote(const DataTable& table, const std::vector<std::size_t>& inputs,
                              const ValueRows& samples, bool split);

}  // namespace trelo
