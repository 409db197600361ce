// The chosen columns of a table as supervised data, rows to estimate and known outputs.
#include "trelo/table/DataImport.h"

#include <algorithm>

#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "trelo/table/DataColumns.h"
#include "trelo/table/HeldOutSplit.h"

namespace trelo {

namespace {

std::string allButLast(const DataTable& table)
{
    return table.names.size() < 2
               ? std::string("1")
               : "1-" + intToText(static_cast<std::int64_t>(table.names.size() - 1));
}

// The cells of `columns` in row `r` as number text, joined as a memo line.
std::string rowLine(const DataTable& table, std::size_t r, const std::vector<std::size_t>& columns)
{
    std::vector<std::string> items;
    items.reserve(columns.size());
    for (const std::size_t column : columns)
        items.push_back(numberText(table.rows[r][column], table.dialect));
    return joinCommaText(items);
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

ImportedData refused(std::string error)
{
    ImportedData data;
    data.error = std::move(error);
    return data;
}

}  // namespace

ImportedData importData(const DataTable& data, const ImportChoice& choice, Random& random,
                        const std::optional<DataTable>& estimateTable)
{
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

    // Every chosen cell must be a number before anything is kept.
    const NumberRows inputValues = numberRows(data, inputs.columns);
    if (!inputValues.ok())
        return refused(inputValues.error);
    const NumberRows outputValues = numberRows(data, outputs.columns);
    if (!outputValues.ok())
        return refused(outputValues.error);

    ImportedData result;
    result.inputNames = namesOf(data, inputs.columns);
    result.outputNames = namesOf(data, outputs.columns);
    std::vector<bool> held(data.rows.size(), false);
    if (choice.rows == EstimateRows::HeldOut) {
        random.reseed();
        held = drawHeldOut(data.rows.size(), choice.share, random);
    }
    for (std::size_t r = 0; r < data.rows.size(); ++r) {
        if (held[r]) {
            result.estimates.lines.push_back(rowLine(data, r, inputs.columns));
            result.estimates.values.push_back(inputValues.rows[r]);
            result.known.inputs.push_back(inputValues.rows[r]);
            result.known.outputs.push_back(outputValues.rows[r]);
        } else {
            std::vector<std::size_t> both = inputs.columns;
            both.insert(both.end(), outputs.columns.begin(), outputs.columns.end());
            result.samples.lines.push_back(rowLine(data, r, both));
            std::vector<Extended>& values = result.samples.values.emplace_back(inputValues.rows[r]);
            values.insert(values.end(), outputValues.rows[r].begin(), outputValues.rows[r].end());
        }
    }

    if (choice.rows == EstimateRows::File && estimateTable) {
        const DataTable& other = *estimateTable;
        const auto otherInputs = sameColumns(other, result.inputNames);
        if (!otherInputs)
            return refused(other.fileName + ": the input columns of " + data.fileName +
                           " are not all there");
        const NumberRows values = numberRows(other, *otherInputs);
        if (!values.ok())
            return refused(values.error);
        // The outputs, when the file has them all, are known targets.
        const auto otherOutputs = sameColumns(other, result.outputNames);
        const NumberRows known = otherOutputs ? numberRows(other, *otherOutputs) : NumberRows{};
        if (!known.ok())
            return refused(known.error);
        for (std::size_t r = 0; r < other.rows.size(); ++r)
            result.estimates.lines.push_back(rowLine(other, r, *otherInputs));
        result.estimates.values.insert(result.estimates.values.end(), values.rows.begin(),
                                       values.rows.end());
        if (otherOutputs) {
            result.known.inputs = values.rows;
            result.known.outputs = known.rows;
        }
    }
    return result;
}

}  // namespace trelo
