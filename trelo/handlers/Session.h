#pragma once
// What the main window's handlers share: the window's elements, the engine, the typed-work
// baseline, and what the last load, import, Train and Estimate left behind.
#include <optional>
#include <string>
#include <vector>

#include "shared/Logic/WorkBaseline.h"
#include "trelo/engine/HeldOut.h"
#include "trelo/engine/TEngine.h"
#include "trelo/handlers/DisplayElements.h"
#include "trelo/table/DataImport.h"

namespace trelo {

// Where a memo's lines were loaded from: line `firstLine` of the file is the memo's line 1, as
// long as the memo still holds `lines`.
struct LinesFromFile {
    std::string fileName;
    int firstLine = 0;
    std::vector<std::string> lines;
};

// Where a field's text was loaded from: line `line` of the file, as long as the field still
// holds `text`.
struct FieldFromFile {
    const Field* field = nullptr;
    std::string fileName;
    int line = 0;
    std::string text;
};

// What the last import left: the columns' names, the samples and rows to estimate as numbers
// (they stand for a memo's text while it still holds their lines), and the known outputs of the
// rows to estimate.
struct ImportedRows {
    std::string dataFile;  // the table the rows came from
    std::vector<std::string> columnNames;  // inputs, then outputs
    RowsAsNumbers samples, estimates;
    KnownRows known;
    KnownRows validation;  // training rows set aside for early stopping
};

struct Session {
    Session(const DisplayElements& elements, TEngine& theEngine, WorkBaseline::Inputs typedWork)
        : window(elements), engine(theEngine), baseline(std::move(typedWork))
    {}

    // Whether closing or loading would lose work: a typed condition, sample or result differs
    // from start, the last load or All Clear, or a training has run (its iteration shows).
    bool workWouldBeLost() const { return baseline.changed() || window.EditLbIter.text() != "0"; }
    // The import, and the notes on it, go with the memos they belong to.
    void forgetImport()
    {
        imported = {};
        importNote.clear();
        forgetRun();
    }
    // What the status line says of the last run and its estimates: a new run, an import and
    // every load replace the network they belong to.
    void forgetRun()
    {
        trainingNote.clear();
        runNotes.clear();
        heldOutScores.clear();
    }
    // The rows to estimate still hold the inputs of the known rows, in the network's shape.
    bool knownRowsHold() const;
    // The validation rows of the last import, in the network's shape.
    bool validationRowsHold() const;
    // The counts, the error norm, the gauge and the curve of the data before a load or an
    // import: they no longer belong to what the window holds.
    void forgetFigures();
    // How messages name a field: its caption on one line, followed by the file's line, as in
    // "Maximum Iteration (Treloinput.txt line 7)", while the field holds the text loaded there.
    std::string fieldName(const Field& field) const;

    DisplayElements window;
    TEngine& engine;
    WorkBaseline baseline;
    bool trained = false;  // the last Train ended its run normally and no All Clear came after
    std::optional<int> graphOutputColumn;  // set by each Estimate, taken by the fitting graph
    ImportedRows imported;
    std::optional<LinesFromFile> samplesFile, rowsFile;
    std::vector<FieldFromFile> fieldsFromFile;  // the fields the last condition file set
    // The network file the network was last read from or saved to; empty after Train.
    std::string networkFile;
    std::string importNote;  // the rows the last import skipped, else empty
    std::string trainingNote, heldOutScores;
    // An early stop took back the network of an earlier iteration than the curve's last point.
    bool curvePastNetwork = false;
    // The conditions the last import filled in (until Train), how the last run ended when
    // Escape or No at the maximum cut it, and a network without hidden nodes: one line each.
    std::vector<std::string> runNotes;
    // No condition file, network or import has set the conditions since start or All Clear: the
    // fields still hold what the window opened with unless the user typed them.
    bool freshConditions = true;
};

}  // namespace trelo
