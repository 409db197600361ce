/*
 * Builds the two exports of a trained network: the Results memo as CSV with named columns, and a
 * Zolva problem whose function is the network's formula for one output. Both take their names from
 * columnNames, which reads the engine's counts and the imported column names. Both return or show
 * what stops them instead of writing part of a file. problemFile checks in turn the trained state,
 * the input count, the chosen output, each input's range and the formula's length and depth, and
 * only then fills the bounds and conditions.
 */
#include "trelo/handlers/ExportHandlers.h"

#include <algorithm>

#include "platform/CommaText.h"
#include "platform/FileNames.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "trelo/engine/NetworkFormula.h"
#include "trelo/handlers/FieldCaptions.h"
#include "zolva/expression/Equation.h"
#include "zolva/expression/Program.h"

namespace trelo {

namespace {

// "name1", "name2"... for columns that were not imported with names.
std::vector<std::string> numberedNames(const char* name, int count)
{
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n)
        names.push_back(name + std::to_string(n));
    return names;
}

const char* const ProblemExportName = "Export as Zolva Problem";

// Conditions that suit a robust search of a smooth function of a few unknowns: population,
// genes, generations, crossover and mutation.
const std::array<std::string, 5> ProblemConditions{"100", "30", "200", "0.9", "0.1"};

}  // namespace

std::optional<std::string> problemWidthRefusal(int inputs)
{
    if (inputs >= 1 && inputs <= FormulaInputLimit)
        return std::nullopt;
    // For 6 inputs this reads "...the network has 6 inputs; a Zolva problem has at most 5 unknowns
    // (X, Y, Z, U, V)"; 0 inputs gets the same message.
    return std::string(ProblemExportName) + ": the network has " + intToText(inputs) +
           " inputs; a Zolva problem has at most 5 unknowns (X, Y, Z, U, V)";
}

void ExportHandlers::refuseWideProblem()
{
    // Reads the typed Input Layer field rather than the engine, because this check comes before
    // the Train that sets the engine's counts.
    if (const auto refusal = problemWidthRefusal(
            intField(s_.window.EditNofIpNd, s_.fieldName(s_.window.EditNofIpNd))))
        s_.window.dialogs.showMessage(*refusal);
}

std::pair<std::vector<std::string>, std::vector<std::string>> ExportHandlers::columnNames() const
{
    // NofIpNd counts the bias node too, so NofIpNd 4 and NofOpNd 2 give input1 to input3, then
    // output1 and output2.
    const int inputs = s_.engine.NofIpNd - 1;
    const int outputs = s_.engine.NofOpNd;
    std::vector<std::string> inputNames = numberedNames("input", inputs);
    std::vector<std::string> outputNames = numberedNames("output", outputs);
    const std::size_t columns = inputNames.size() + outputNames.size();
    // Imported names replace the numbered ones only when there is exactly one name per column;
    // with 5 columns and 4 imported names, all names stay numbered.
    if (s_.imported.columnNames.size() == columns) {
        inputNames.assign(s_.imported.columnNames.begin(),
                          s_.imported.columnNames.begin() + inputs);
        outputNames.assign(s_.imported.columnNames.begin() + inputs, s_.imported.columnNames.end());
    }
    return {inputNames, outputNames};
}

ExportedResults ExportHandlers::exportLines() const
{
    const auto [inputNames, outputNames] = columnNames();
    const std::size_t columns = inputNames.size() + outputNames.size();
    // With known outputs, each row gains them after its estimates: inputs x and y with output z
    // give the header x, y, z estimate, z.
    const bool known = s_.knownRowsHold();
    std::vector<std::string> header = inputNames;
    for (const std::string& name : outputNames)
        header.push_back(name + " estimate");
    if (known)
        header.insert(header.end(), outputNames.begin(), outputNames.end());

    std::vector<std::string> lines = {joinCommaText(header)};
    const std::vector<std::string> results = s_.window.MemoResults.lines();
    // Counts only non-empty lines, so it indexes the known outputs by estimated row, while n
    // counts every memo line for the message.
    std::size_t row = 0;
    for (std::size_t n = 0; n < results.size(); ++n) {
        std::vector<std::string> items = splitCommaText(results[n]);
        if (items.empty())
            continue;
        // A line holding only its inputs, before Estimate has appended the outputs, has too few
        // items and stops the whole export.
        if (items.size() != columns)
            return {{},
                    "Export Results: line " + std::to_string(n + 1) +
                        " of Results holds no estimates; click Estimate first"};
        if (known)
            for (const Extended value : s_.imported.known.outputs[row])
                items.push_back(plainNumberText(value, 12, 5));
        lines.push_back(joinCommaText(items));
        ++row;
    }
    return {lines, {}};
}

void ExportHandlers::exportResults(const std::optional<std::string>& fileName)
{
    if (!fileName)
        return;
    if (!s_.trained) {
        s_.window.dialogs.showMessage("Export Results: no trained network; click Train and "
                                      "Estimate first");
        return;
    }
    const ExportedResults exported = exportLines();
    if (!exported.error.empty())
        s_.window.dialogs.showMessage(exported.error);
    else
        writeTextFile(*fileName, joinLines(exported.lines));
}

bool ExportHandlers::problemExportable() const
{
    // Applies the same trained and width tests that problemFile applies first; the output, range
    // and formula tests come only when the file is built.
    const int inputs = s_.engine.NofIpNd - 1;
    return s_.trained && inputs >= 1 && inputs <= FormulaInputLimit;
}

std::vector<std::string> ExportHandlers::outputNames() const
{
    return columnNames().second;
}

std::optional<int> ExportHandlers::outputNamed(const std::string& text) const
{
    const std::vector<std::string> names = outputNames();
    // A name is tried before a number, so a column named "2" wins over output 2. With names yield
    // and cost, "cost" gives 2, "1" gives 1 and "3" gives nullopt.
    const auto named = std::find(names.begin(), names.end(), text);
    if (named != names.end())
        return static_cast<int>(named - names.begin()) + 1;
    // Text that is not a number makes textToInt throw ConversionError, which here just means no
    // output is named.
    try {
        const std::int32_t number = textToInt(text);
        if (number >= 1 && number <= static_cast<std::int32_t>(names.size()))
            return number;
    } catch (const ConversionError&) {
    }
    return std::nullopt;
}

std::string ExportHandlers::networkSource() const
{
    if (!s_.networkFile.empty())
        return shownFileName(s_.networkFile);
    if (!s_.imported.dataFile.empty())
        return shownFileName(s_.imported.dataFile);
    // The samples file counts only while the Samples memo still holds exactly the lines read from
    // it; once those lines are edited, the samples count as typed.
    if (s_.samplesFile && s_.samplesFile->lines == s_.window.MemoLoadData.lines())
        return shownFileName(s_.samplesFile->fileName);
    return "samples typed in Trelo";
}

ExportedProblem ExportHandlers::problemFile(const ProblemChoice& choice,
                                            const FormulaLimits& limits) const
{
    const auto refused = [](const std::string& why) {
        return ExportedProblem{{}, std::string(ProblemExportName) + ": " + why};
    };
    const Network& n = s_.engine;
    const int inputs = n.NofIpNd - 1;
    if (!s_.trained)
        return refused("no trained network; click Train or Open Network first");
    if (const auto refusal = problemWidthRefusal(inputs))
        return {{}, *refusal};
    if (choice.output < 1 || choice.output > n.NofOpNd)
        return refused("no output " + intToText(choice.output) + " (the network has " +
                       intToText(n.NofOpNd) + ")");
    const auto [inputNames, outputNames] = columnNames();
    // The comparison is negated so that a NaN bound fails as well. An input whose training values
    // were all equal leaves Zolva nothing to search.
    for (int i = 1; i <= inputs; ++i)
        if (!(n.MaxX[i] > n.MinX[i]))
            return refused("input " + inputNames[static_cast<std::size_t>(i - 1)] +
                           " has no range to search (its training values are all " +
                           exactText(n.MinX[i]) + ")");

    zolva::ProblemText p;
    p.function = networkFormula(n, training_.nodeFunction(), choice.output, choice.minimise);
    if (p.function.size() > limits.length)
        return refused("the formula of this network is " +
                       groupedNumberText(static_cast<Extended>(p.function.size()), 12, 0) +
                       " characters long; Zolva's function field holds at most " +
                       groupedNumberText(static_cast<Extended>(limits.length), 12, 0) +
                       " (fewer hidden nodes make it shorter)");
    std::string rpnText;
    zolva::TokenList rpn;
    // The formula is turned into RPN tokens and then into a tree only to measure its nesting; a
    // formula from which no tree can be built gets the same depth refusal.
    zolva::StdToRPlshN(p.function, rpnText, rpn);
    const auto tree = zolva::FormulaTree::build(zolva::program::readInstructions(rpn));
    if (!tree || tree->height() > limits.depth)
        return refused("the formula of this network nests its operations more than " +
                       intToText(limits.depth) +
                       " levels deep, deeper than Zolva evaluates at full speed (fewer hidden "
                       "nodes make it shallower)");

    p.conditions = ProblemConditions;
    // Inputs fill rows 0 to inputs - 1 of the bounds and names, taken from the engine's training
    // ranges; MinX and MaxX are read from index 1.
    for (int i = 1; i <= inputs; ++i) {
        const auto row = static_cast<std::size_t>(i - 1);
        p.upper[row] = exactFixedText(n.MaxX[i]);
        p.lower[row] = exactFixedText(n.MinX[i]);
        p.names[row] = inputNames[row];
    }
    p.settings.robust = true;
    p.settings.refine = true;
    p.source = zolva::NetworkSource{outputNames[static_cast<std::size_t>(choice.output - 1)],
                                    choice.minimise, networkSource()};
    return {zolva::writeProblemText(p), {}};
}

void ExportHandlers::exportProblem(const std::optional<std::string>& fileName,
                                   const ProblemChoice& choice)
{
    if (!fileName)
        return;
    const ExportedProblem exported = problemFile(choice);
    if (!exported.error.empty())
        s_.window.dialogs.showMessage(exported.error);
    else
        writeTextFile(*fileName, exported.text);
}

}  // namespace trelo
