#pragma once
// Export Results: after Train and Estimate, the rows to estimate as CSV with a header: inputs,
// estimates and, for imported rows with known outputs, those outputs.
// Export as Zolva Problem: after Train or Open Network, the network's estimate of one output as
// a Zolva problem file, to find the inputs that maximise (or minimise) it.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "trelo/handlers/Session.h"
#include "trelo/handlers/TrainingHandlers.h"
#include "zolva/expression/FormulaTree.h"
#include "zolva/problem/ProblemFile.h"

namespace trelo {

// Export Results' CSV lines (header first), or what stops them.
struct ExportedResults {
    std::vector<std::string> lines;
    std::string error;
};

// Which output the problem is about, and whether Zolva should find its least value instead.
struct ProblemChoice {
    int output = 1;  // 1-based
    bool minimise = false;
};

// What Zolva reads of a function: the longest function its window's field holds, and the deepest
// nesting it evaluates at full speed (deeper formulas take its slower stack machine).
struct FormulaLimits {
    std::size_t length = zolva::FunctionLengthLimit;
    int depth = zolva::FormulaTree::MaxHeight;
};

// The problem file's text, or what stops it.
struct ExportedProblem {
    std::string text;
    std::string error;
};

// Why a network of `inputs` inputs cannot become a Zolva problem ("Export as Zolva Problem: the
// network has 6 inputs; ..."), else nullopt.
std::optional<std::string> problemWidthRefusal(int inputs);

class ExportHandlers {
public:
    ExportHandlers(Session& session, const TrainingHandlers& training)
        : s_(session), training_(training)
    {}

    // Export Results with the save dialog's outcome (nullopt: cancelled, nothing written).
    void exportResults(const std::optional<std::string>& fileName);
    ExportedResults exportLines() const;

    // Whether a network is there to export: trained or opened, with 1 to 5 inputs.
    bool problemExportable() const;
    // The outputs by their imported columns' names, else "output1", "output2"...
    std::vector<std::string> outputNames() const;
    // The output that `text` names: its 1-based number or its name; nullopt for none.
    std::optional<int> outputNamed(const std::string& text) const;
    // Before a Train for the export: refuses with a message, as the export would after it, a
    // number of inputs that no Zolva problem takes.
    void refuseWideProblem();
    // Export as Zolva Problem with the save dialog's outcome (nullopt: cancelled, nothing
    // written); a message says what stops it.
    void exportProblem(const std::optional<std::string>& fileName, const ProblemChoice& choice);
    ExportedProblem problemFile(const ProblemChoice& choice,
                                const FormulaLimits& limits = {}) const;

private:
    // The input columns' names, else "input1", "input2"..., then the outputs' names likewise.
    std::pair<std::vector<std::string>, std::vector<std::string>> columnNames() const;
    // The file the network came from, as the problem file names it.
    std::string networkSource() const;

    Session& s_;
    const TrainingHandlers& training_;
};

}  // namespace trelo
