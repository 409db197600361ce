#pragma once
// A table of data turned into what the main window holds: the node counts of inputs and outputs,
// the supervised data and the rows to estimate and the known outputs of those rows. Shared by
// "File > Import Data..." and trelo-batch --csv.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "trelo/engine/HeldOut.h"
#include "trelo/table/DataTable.h"

namespace trelo {

// Which rows are estimated: none, a share of the data held out, or the rows of a second file.
enum class EstimateRows { None, HeldOut, File };

struct ImportChoice {
    std::string inputs;  // column list ("1-4", "x,y"); empty: every column but the last
    std::string outputs;  // column list; empty: the last column
    EstimateRows rows = EstimateRows::None;
    Extended share = 0;  // with HeldOut: the share of the rows held out, above 0 and below 1
    std::size_t skipLines = 0;  // lines of each file before its header or first row
    bool skipMissing = false;  // rows with a missing cell in a chosen column are left out
    // The share of the training rows set aside as validation rows for early stopping (0: none).
    Extended validation = 0;
};

// Rows as memo lines and as the numbers those lines hold, line by line.
struct RowsAsNumbers {
    std::vector<std::string> lines;
    ValueRows values;
};

struct ImportedData {
    std::vector<std::string> inputNames, outputNames;
    RowsAsNumbers samples;  // supervised data: inputs, then outputs
    RowsAsNumbers estimates;  // rows to estimate: inputs
    KnownRows known;  // the rows to estimate with their outputs, when they are known
    std::size_t skippedRows = 0;  // rows of both files left out for a missing cell
    KnownRows validation;  // training rows set aside, not trained on: what early stopping watches
    std::string constantNote;  // the inputs of one value in the rows to train, else empty
    std::string error;  // what was refused, by file, line and column; nothing else is set then
    bool ok() const { return error.empty(); }
};

// Whether the import draws rows (a held-out or a validation share): it reseeds `random` first.
bool drawsRows(const ImportChoice& choice);

// Reads the chosen columns of `data` (and of `estimateTable` with EstimateRows::File, by the
// same names, or numbers without a header). A held-out share, then a validation share of the
// rows left, is drawn with `random` after it is reseeded, so the seed source repeats the split.
// A row with a missing cell in a chosen column is refused, or left out with `skipMissing`. A text
// output column becomes one output per class (OutputColumns.h). A table of no rows is refused;
// so is an output of one value in the rows to train, while an input of one value is kept with a
// note (ConstantColumns.h). A refusal of a table whose header is a count line says how to skip it.
ImportedData importData(const DataTable& data, const ImportChoice& choice, Random& random,
                        const std::optional<DataTable>& estimateTable = std::nullopt);

// importData of the table files (each read from the line after its first choice.skipLines); a
// file that cannot be read, or a row that does not fit the table, is refused the same way.
ImportedData importFiles(const std::string& dataFile, const ImportChoice& choice, Random& random,
                         const std::optional<std::string>& estimateFile);

}  // namespace trelo
