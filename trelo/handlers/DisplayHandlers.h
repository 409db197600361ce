#pragma once
// The main window's commands, each run through the top-level error handler: an uncaught error
// ends it with a message box. Each concern has its own handlers (files, training, import,
// export); they share one Session.
#include <optional>
#include <string>
#include <vector>

#include "trelo/handlers/ExportHandlers.h"
#include "trelo/handlers/FileHandlers.h"
#include "trelo/handlers/ImportHandlers.h"
#include "trelo/handlers/ResponseRows.h"
#include "trelo/handlers/Session.h"
#include "trelo/handlers/TrainingHandlers.h"

namespace trelo {

class DisplayHandlers {
public:
    // `typedWork`: the inputs whose change since start, the last load or All Clear is typed work.
    DisplayHandlers(const DisplayElements& window, TEngine& engine, WorkBaseline::Inputs typedWork);
    DisplayHandlers(const DisplayHandlers&) = delete;
    DisplayHandlers& operator=(const DisplayHandlers&) = delete;

    void BtCndRsetClick();  // All Clear
    void BtDatTraiClick();  // Train
    void BtRslEstmClick();  // Estimate
    // Save Results, Open file, Save Network, Open Network, Save Conditions and Export Results
    // with the dialogs' outcomes (nullopt: cancelled, nothing happens).
    void SaveFlClick(const std::optional<std::string>& fileName);
    void OpenFlClick(const std::optional<std::string>& fileName);
    void BtDatLoadClick();  // Load samples: DefaultConditionFile in the current directory
    // Loads a condition file without a question (the batch runner).
    void BtCndLoadClick(const std::string& fileName);
    void fixHiddenNode();  // the hidden count is locked while "Continue training" is ticked
    void SaveNetClick(const std::optional<std::string>& fileName);
    void OpenNetClick(const std::optional<std::string>& fileName);
    void SaveCndClick(const std::optional<std::string>& fileName);
    // Fitting: the column of the first estimated output in the results lines (the number of
    // inputs + 1), for the graph's y columns, once after each completed Estimate; nullopt when
    // the graph opened since the last Estimate, so it keeps the columns the user chose.
    std::optional<int> BtGraphClick();
    // Import Data (see ImportHandlers).
    void ImportClick(const std::string& dataFile, const ImportChoice& choice,
                     const std::optional<std::string>& estimateFile = std::nullopt);
    void ImportClick(const std::string& dataFile, const DataTable& data, const ImportChoice& choice,
                     const std::optional<DataTable>& estimateTable);
    void ExportClick(const std::optional<std::string>& fileName);
    // Export as Zolva Problem (see ExportHandlers).
    void ExportProblemClick(const std::optional<std::string>& fileName,
                            const ProblemChoice& choice);
    bool problemExportable() const { return export_.problemExportable(); }
    // Before a Train whose network is to be exported (the batch runner): refuses a number of
    // inputs that no Zolva problem takes, with the export's message.
    void refuseWideProblem();
    std::vector<std::string> outputNames() const { return export_.outputNames(); }
    std::optional<int> outputNamed(const std::string& text) const
    {
        return export_.outputNamed(text);
    }
    ExportedProblem problemFile(const ProblemChoice& choice, const FormulaLimits& limits = {}) const
    {
        return export_.problemFile(choice, limits);
    }

    // The names of the imported columns (inputs, then outputs); empty without an import.
    const std::vector<std::string>& columnNames() const { return session_.imported.columnNames; }
    // The known outputs of the rows to estimate, as the last import gave them.
    const KnownRows& knownRows() const { return session_.imported.known; }
    std::vector<std::string> knownLines() const { return import_.knownLines(); }
    // After an import that skipped rows with a missing cell: how many, else empty.
    const std::string& importNote() const { return session_.importNote; }
    // The training rows that the last import set aside for early stopping.
    const KnownRows& validationRows() const { return session_.imported.validation; }
    // After a Train with the early stop on: what it did, else empty.
    const std::string& trainingNote() const { return session_.trainingNote; }
    // After an Estimate of rows whose outputs are known: "RMSE=... [Accuracy=...]", else empty.
    const std::string& heldOutScores() const { return session_.heldOutScores; }
    std::string summaryText() const { return training_.summaryText(); }
    ExportedResults exportLines() const { return export_.exportLines(); }
    bool trained() const { return session_.trained; }
    bool workWouldBeLost() const { return session_.workWouldBeLost(); }

    TrainingHandlers& training() { return training_; }

    // What Graph > Response reads: the network, Estimate's node function and the rows.
    const TEngine& engine() const { return session_.engine; }
    NodeFunction nodeFunction() const { return training_.nodeFunction(); }
    ResponseRows responseRows() const { return trelo::responseRows(session_); }

private:
    Session session_;
    FileHandlers files_;
    TrainingHandlers training_;
    ImportHandlers import_;
    ExportHandlers export_;
};

}  // namespace trelo
