#pragma once
// A table of data turned into what the main window holds: the node counts of inputs and outputs,
// the supervised data and the rows to estimate and the known outputs of those rows. Shared by
// "File > Import Data..." and trelo-batch --csv.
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
    KnownRows validation;  // training rows set aside, not trained on: what early stopping watches
    std::string error;  // what was refused, by file, line and column; nothing else is set then
    bool ok() const { return error.empty(); }
};

// Reads the chosen columns of `data` (and of `estimateTable` with EstimateRows::File, by the
// same names, or numbers without a header). A held-out share, then a validation share of the
// rows left, is drawn with `random` after it is reseeded, so the seed source repeats the split.
ImportedData importData(const DataTable& data, const ImportChoice& choice, Random& random,
                        const std::optional<DataTable>& estimateTable = std::nullopt);

}  // namespace trelo
