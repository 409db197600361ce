#pragma once
// Import Data: the chosen columns of a table file into the node counts of inputs and outputs,
// both memos (as text to show, and as numbers for the engine) and the known outputs of the rows
// to estimate.
#include <optional>
#include <string>
#include <vector>

#include "trelo/handlers/Session.h"
#include "trelo/table/DataImport.h"

namespace trelo {

// What the import says of the rows it left out for a missing cell ("3 rows with a missing cell
// skipped"), empty for none.
std::string skippedNote(std::size_t rows);

// Fills the number of hidden nodes, the tolerance and the maximum iteration where they still hold
// 0 (or nothing) with values that train a network of `columns` inputs and outputs, and says which ("Conditions not set were
// filled so that Train trains: Number of Nodes on Hidden Layer 4, ..."); empty when none was.
std::string startingConditions(DisplayElements& w, std::size_t columns);

class ImportHandlers {
public:
    explicit ImportHandlers(Session& session) : s_(session) {}

    // The chosen columns of `dataFile` (and with EstimateRows::File the rows of
    // `estimateFile`). A refused file changes nothing and says what was wrong.
    void importTable(const std::string& dataFile, const ImportChoice& choice,
                     const std::optional<std::string>& estimateFile);
    // The same of tables already read (those the Import dialog checked), `dataFile` being the
    // file `data` was read from.
    void importTable(const std::string& dataFile, const DataTable& data, const ImportChoice& choice,
                     const std::optional<DataTable>& estimateTable);
    // While the rows to estimate are still the known rows: each with its known outputs, as a
    // results line holds inputs and estimates; else empty.
    std::vector<std::string> knownLines() const;

private:
    void keep(const std::string& dataFile, ImportedData imported);  // into the window and session

    Session& s_;
};

// Each row's inputs, then its outputs, exactly, as a comma-joined line.
std::vector<std::string> rowLines(const KnownRows& rows);

}  // namespace trelo
