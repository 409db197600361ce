// The chosen columns of a table as supervised data, rows to estimate and known outputs.
#include "trelo/table/DataImport.h"

#include <algorithm>

#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "trelo/table/ConstantColumns.h"
#include "trelo/table/DataColumns.h"
#include "trelo/table/HeldOutSplit.h"
#include "trelo/table/MissingCells.h"
#include "trelo/table/OutputColumns.h"

namespace trelo {

namespace {

std::string allButLast(const DataTable& table)
{
    return table.names.size() < 2
               ? std::string("1")
               : "1-" + intToText(static_cast<std::int64_t>(table.names.size() - 1));
}

std::vector<std::string> namesOf(const DataTable& table, const std::vector<std::size_t>& columns)
{
    std::vector<std::string> names;
    names.reserve(columns.size());
    for (const std::size_t column : columns)
        names.push_back(table.names[column]);
    return names;
}

// The columns of `table` that bear `names` (numbers without a header); nullopt if one is missing.
std::optional<std::vector<std::size_t>> sameColumns(const DataTable& table,
                                                    const std::vector<std::string>& names)
{
    std::vector<std::size_t> columns;
    for (const std::string& name : names) {
        const auto found = std::find(table.names.begin(), table.names.end(), name);
        if (found == table.names.end())
            return std::nullopt;
        columns.push_back(static_cast<std::size_t>(found - table.names.begin()));
    }
    return columns;
}

// A name of `names` that two columns of `table` bear, with both places; empty if none.
std::string ambiguousColumn(const DataTable& table, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        const auto first = std::find(table.names.begin(), table.names.end(), name);
        if (first == table.names.end())
            continue;
        const auto second = std::find(first + 1, table.names.end(), name);
        if (second != table.names.end())
            return table.fileName + ": column name '" + name + "' is ambiguous: columns " +
                   intToText(first - table.names.begin() + 1) + " and " +
                   intToText(second - table.names.begin() + 1) + " bear it";
    }
    return {};
}

// A table of no rows: after the lines skipped, or below its header.
std::string noRowsError(const DataTable& table, std::size_t skipLines)
{
    if (!table.rows.empty())
        return {};
    if (table.hasHeader)
        return table.fileName + ": the file holds no rows below its header (line " +
               intToText(static_cast<std::int64_t>(table.firstLine)) + ")";
    if (skipLines > 0)
        return table.fileName + ": the file holds no rows after line " +
               intToText(static_cast<std::int64_t>(skipLines));
    return table.fileName + ": the file holds no rows";
}

// The cells of `columns` in row `r` as number text, then the row's output texts, as a memo line.
std::string sampleLine(const DataTable& table, std::size_t r,
                       const std::vector<std::size_t>& columns,
                       const std::vector<std::string>& outputs)
{
    std::vector<std::string> items;
    items.reserve(columns.size() + outputs.size());
    for (const std::size_t column : columns)
        items.push_back(numberText(table.rows[r][column], table.dialect));
    items.insert(items.end(), outputs.begin(), outputs.end());
    return joinCommaText(items);
}

// The cells of `columns` in row `r` as number text, joined as a memo line.
std::string rowLine(const DataTable& table, std::size_t r, const std::vector<std::size_t>& columns)
{
    return sampleLine(table, r, columns, {});
}

// The rows of a second file as rows to estimate, found by the input columns' names; when the
// file has the output columns too, their outputs are known. Returns what was refused.
std::string addEstimateFile(const DataTable& other, const DataTable& data,
                            const std::vector<std::size_t>& outputColumnsChosen,
                            const std::vector<OutputColumn>& outputKinds,
                            const ImportChoice& choice, ImportedData& result)
{
    if (std::string error = noRowsError(other, choice.skipLines); !error.empty())
        return error + countLineHint(other);
    for (const std::vector<std::string>& names :
         {result.inputNames, namesOf(data, outputColumnsChosen)})
        if (std::string error = ambiguousColumn(other, names); !error.empty())
            return error;
    const auto otherInputs = sameColumns(other, result.inputNames);
    if (!otherInputs)
        return other.fileName + ": the input columns of " + data.fileName + " are not all there";
    const auto otherOutputs = sameColumns(other, namesOf(data, outputColumnsChosen));
    std::vector<std::size_t> chosen = *otherInputs;
    if (otherOutputs)
        chosen.insert(chosen.end(), otherOutputs->begin(), otherOutputs->end());
    const CompleteRows complete = completeRows(other, chosen, choice.skipMissing);
    if (!complete.ok())
        return complete.error;
    const DataTable& rows = complete.kept ? *complete.kept : other;
    const NumberRows values = numberRows(rows, *otherInputs);
    if (!values.ok())
        return values.error;
    // The outputs, when the file has them all, are known targets.
    const OutputRows known =
        otherOutputs ? outputRows(rows, *otherOutputs, outputKinds) : OutputRows{};
    if (!known.values.ok())
        return known.values.error;
    for (std::size_t r = 0; r < rows.rows.size(); ++r)
        result.estimates.lines.push_back(rowLine(rows, r, *otherInputs));
    result.estimates.values.insert(result.estimates.values.end(), values.rows.begin(),
                                   values.rows.end());
    if (otherOutputs) {
        result.known.inputs = values.rows;
        result.known.outputs = known.values.rows;
    }
    result.skippedRows += complete.skipped;
    return {};
}

ImportedData refused(std::string error)
{
    ImportedData data;
    data.error = std::move(error);
    return data;
}

// A held-out share must hold out a row and leave one to train on.
std::string heldOutError(const DataTable& data, const std::vector<bool>& held)
{
    const auto chosen = static_cast<std::int64_t>(std::count(held.begin(), held.end(), true));
    const auto rows = static_cast<std::int64_t>(held.size());
    if (chosen > 0 && chosen < rows)
        return {};
    return data.fileName + ": the held-out share holds out " +
           (chosen == 0 ? "none of the " + intToText(rows) + " rows"
                        : "all " + intToText(rows) + " rows, leaving none to train on");
}

// A validation share must leave rows on both sides.
std::string validationError(const DataTable& data, const std::vector<bool>& held,
                            const std::vector<bool>& validation, Extended share)
{
    if (share <= 0)
        return {};
    const auto count = [](const std::vector<bool>& flags) {
        return static_cast<std::int64_t>(std::count(flags.begin(), flags.end(), true));
    };
    const std::int64_t left = static_cast<std::int64_t>(held.size()) - count(held);
    const std::int64_t chosen = count(validation);
    if (chosen > 0 && chosen < left)
        return {};
    return data.fileName + ": the validation share takes " +
           (chosen == 0 ? "none of the " + intToText(left) + " rows to train on"
                        : "all " + intToText(left) + " rows to train on, leaving none");
}

// importData, with its refusals as they are.
ImportedData importChosen(const DataTable& data, const ImportChoice& choice, Random& random,
                          const std::optional<DataTable>& estimateTable)
{
    if (std::string error = noRowsError(data, choice.skipLines); !error.empty())
        return refused(std::move(error));
    const ColumnChoice inputs =
        chooseColumns(choice.inputs.empty() ? allButLast(data) : choice.inputs, data);
    if (!inputs.ok())
        return refused(inputs.error);
    const ColumnChoice outputs = chooseColumns(
        choice.outputs.empty() ? intToText(static_cast<std::int64_t>(data.names.size()))
                               : choice.outputs,
        data);
    if (!outputs.ok())
        return refused(outputs.error);
    if (const std::string overlap = overlapError(data, inputs.columns, outputs.columns);
        !overlap.empty())
        return refused(overlap);

    // A row with a missing cell in a chosen column is refused or left out.
    std::vector<std::size_t> chosen = inputs.columns;
    chosen.insert(chosen.end(), outputs.columns.begin(), outputs.columns.end());
    const CompleteRows complete = completeRows(data, chosen, choice.skipMissing);
    if (!complete.ok())
        return refused(complete.error);
    const DataTable& rows = complete.kept ? *complete.kept : data;

    // Every chosen cell must be a number, or a class of a text output, before anything is kept.
    const NumberRows inputValues = numberRows(rows, inputs.columns);
    if (!inputValues.ok())
        return refused(inputValues.error);
    const OutputKinds kinds = outputColumns(rows, outputs.columns);
    if (!kinds.ok())
        return refused(kinds.error);
    const std::vector<OutputColumn>& outputKinds = kinds.columns;
    const OutputRows outputValues = outputRows(rows, outputs.columns, outputKinds);
    if (!outputValues.values.ok())
        return refused(outputValues.values.error);

    ImportedData result;
    result.inputNames = namesOf(rows, inputs.columns);
    result.outputNames = outputNames(rows, outputKinds);
    result.skippedRows = complete.skipped;
    std::vector<bool> held(rows.rows.size(), false);
    if (drawsRows(choice))
        random.reseed();
    if (choice.rows == EstimateRows::HeldOut) {
        held = drawHeldOut(rows.rows.size(), choice.share, random);
        if (const std::string error = heldOutError(rows, held); !error.empty())
            return refused(error);
    }
    const std::vector<bool> validation = drawValidation(held, choice.validation, random);
    if (const std::string error = validationError(rows, held, validation, choice.validation);
        !error.empty())
        return refused(error);
    for (std::size_t r = 0; r < rows.rows.size(); ++r) {
        if (validation[r]) {
            result.validation.inputs.push_back(inputValues.rows[r]);
            result.validation.outputs.push_back(outputValues.values.rows[r]);
        } else if (held[r]) {
            result.estimates.lines.push_back(rowLine(rows, r, inputs.columns));
            result.estimates.values.push_back(inputValues.rows[r]);
            result.known.inputs.push_back(inputValues.rows[r]);
            result.known.outputs.push_back(outputValues.values.rows[r]);
        } else {
            result.samples.lines.push_back(
                sampleLine(rows, r, inputs.columns, outputValues.texts[r]));
            std::vector<Extended>& values = result.samples.values.emplace_back(inputValues.rows[r]);
            values.insert(values.end(), outputValues.values.rows[r].begin(),
                          outputValues.values.rows[r].end());
        }
    }

    // Columns of one value in the rows to train: an output has no range, an input no information.
    const bool split = result.samples.values.size() < rows.rows.size();
    if (std::string error = constantOutputError(rows, outputKinds, inputs.columns.size(),
                                                result.samples.values, split);
        !error.empty())
        return refused(std::move(error));
    result.constantNote = constantInputNote(rows, inputs.columns, result.samples.values, split);

    if (choice.rows == EstimateRows::File && estimateTable) {
        const std::string error =
            addEstimateFile(*estimateTable, data, outputs.columns, outputKinds, choice, result);
        if (!error.empty())
            return refused(error);
    }
    return result;
}

}  // namespace

bool drawsRows(const ImportChoice& choice)
{
    return choice.rows == EstimateRows::HeldOut || choice.validation > 0;
}

ImportedData importData(const DataTable& data, const ImportChoice& choice, Random& random,
                        const std::optional<DataTable>& estimateTable)
{
    ImportedData imported = importChosen(data, choice, random, estimateTable);
    // Whatever was refused, a count line taken as the header is the likelier cause.
    if (!imported.ok())
        imported.error += countLineHint(data);
    return imported;
}

ImportedData importFiles(const std::string& dataFile, const ImportChoice& choice, Random& random,
                         const std::optional<std::string>& estimateFile)
{
    const TableResult data = readTableFile(dataFile, std::nullopt, std::nullopt, choice.skipLines);
    if (!data.ok())
        return refused(data.error);
    std::optional<DataTable> other;
    if (choice.rows == EstimateRows::File) {
        TableResult rows =
            readTableFile(estimateFile.value_or(""), std::nullopt, std::nullopt, choice.skipLines);
        if (!rows.ok())
            return refused(rows.error);
        other = std::move(rows.table);
    }
    return importData(data.table, choice, random, other);
}

}  // namespace trelo
