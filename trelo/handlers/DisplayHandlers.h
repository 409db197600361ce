#pragma once
// The main window's handler logic: All Clear, Train, Estimate, Save Results, loading a
// condition file, the hidden-layer lock of "Continue training", and (FileHandlers.cpp) the
// network and condition files. Every public handler runs
// through the top-level error handler: an uncaught error ends it with a message box.
#include <optional>
#include <string>

#include "shared/Logic/WorkBaseline.h"
#include "trelo/engine/HeldOut.h"
#include "trelo/engine/NetworkFile.h"
#include "trelo/engine/TEngine.h"
#include "trelo/handlers/DisplayElements.h"
#include "trelo/table/DataImport.h"

namespace trelo {

inline constexpr const char* DefaultConditionFile = "Treloinput.txt";

// Export Results' CSV lines (header first), or what stops them.
struct ExportedResults {
    std::vector<std::string> lines;
    std::string error;
};

class DisplayHandlers {
public:
    // `typedWork`: the inputs whose change since start, the last load or All Clear is typed work.
    DisplayHandlers(const DisplayElements& window, TEngine& engine, WorkBaseline::Inputs typedWork);

    void BtCndRsetClick();  // All Clear
    void BtDatTraiClick();  // Train
    void BtRslEstmClick();  // Estimate
    // Save Results with the save dialog's outcome (nullopt: cancelled, nothing written).
    void SaveFlClick(const std::optional<std::string>& fileName);
    // Open file with the open dialog's outcome (nullopt: cancelled, nothing changes).
    void OpenFlClick(const std::optional<std::string>& fileName);
    void BtDatLoadClick();  // Load samples: DefaultConditionFile in the current directory
    // Loads a condition file without a question (the batch runner).
    void BtCndLoadClick(const std::string& fileName);
    void fixHiddenNode();  // the hidden count is locked while "Continue training" is ticked
    // Save Network, Open Network and Save Conditions with the dialogs' outcomes (nullopt:
    // cancelled, nothing happens). A refused network file changes nothing.
    // Open file, Load samples and Open Network read and check the file first; when work would be
    // lost they then ask before they replace it, and No changes nothing.
    void SaveNetClick(const std::optional<std::string>& fileName);
    void OpenNetClick(const std::optional<std::string>& fileName);
    void SaveCndClick(const std::optional<std::string>& fileName);
    // Fitting: the column of the first estimated output in the results lines (the number of
    // inputs + 1), for the graph's y columns, once after each completed Estimate; nullopt when
    // the graph opened since the last Estimate, so it keeps the columns the user chose.
    std::optional<int> BtGraphClick();

    // Import Data: the chosen columns of a table file (and with EstimateRows::File the rows of
    // `estimateFile`) into the node counts of inputs and outputs, both memos and the known
    // outputs. A refused file changes nothing and says what was wrong.
    void ImportClick(const std::string& dataFile, const ImportChoice& choice,
                     const std::optional<std::string>& estimateFile = std::nullopt);
    // Export Results with the save dialog's outcome: after Train and Estimate, the rows to
    // estimate as CSV with a header: inputs, estimates and, when known, the known outputs.
    void ExportClick(const std::optional<std::string>& fileName);
    ExportedResults exportLines() const;
    // The names of the imported columns (inputs, then outputs); empty without an import.
    const std::vector<std::string>& columnNames() const { return columnNames_; }
    // The known outputs of the rows to estimate, as the last import gave them.
    const KnownRows& knownRows() const { return known_; }
    // While the rows to estimate are still the known rows: each with its known outputs, as a
    // results line holds inputs and estimates; else empty.
    std::vector<std::string> knownLines() const;
    // After a Train with the early stop on: what it did, else empty.
    const std::string& trainingNote() const { return trainingNote_; }
    // After an Estimate of rows whose outputs are known: "RMSE=... [Accuracy=...]", else empty.
    const std::string& heldOutScores() const { return heldOutScores_; }
    // The training note and the held-out scores as one line for the window, else empty.
    std::string summaryLine() const;

    // True while the last Train ended its training run normally and no All Clear came after.
    bool trained() const { return trained_; }
    // Whether closing or loading would lose work: a typed condition, sample or result differs
    // from start, the last load or All Clear, or a training has run (its iteration shows).
    bool workWouldBeLost() const;

private:
    enum class WithAllClear { No, Yes };
    enum class Replacing { Silently, AfterAsking };

    void allClear();
    void loadConditions(const std::string& fileName, WithAllClear clearFirst,
                        Replacing replacing = Replacing::AfterAsking);
    void train();
    // false after a message on a count, the maximum or the early stop's count below 1
    bool trainable();
    std::optional<int> earlyStop() const;  // the early stop's count when it is on
    void estimate();
    SavedNetwork savedNetwork() const;
    bool knownRowsHold() const;  // the known rows are still the rows to estimate
    void trainWithHeldOut(std::optional<int> patience);
    void scoreHeldOut();
    // The known rows and column names go with the memos they belong to.
    void forgetImport();
    void readRates(const std::string& line);  // line 8 of a condition file
    void restore(const SavedNetwork& network);

    DisplayElements window_;
    TEngine& engine_;
    bool trained_ = false;
    std::optional<int> graphOutputColumn_;
    KnownRows known_;
    std::vector<std::string> columnNames_;
    std::string trainingNote_, heldOutScores_;
    WorkBaseline baseline_;
};

}  // namespace trelo
