// Output columns of numbers or of class names, and the outputs of each row.
#include "trelo/table/OutputColumns.h"

#include <algorithm>

#include "platform/Blanks.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "trelo/table/MissingCells.h"

namespace trelo {

namespace {

// A column holds classes when its first cell that is not missing is not a number.
bool holdsClasses(const DataTable& table, std::size_t column)
{
    for (const std::vector<std::string>& row : table.rows)
        if (!isMissingCell(row[column]))
            return !isNumberCell(row[column], table.dialect);
    return false;
}

std::vector<std::string> classesIn(const DataTable& table, std::size_t column)
{
    std::vector<std::string> classes;
    for (const std::vector<std::string>& row : table.rows) {
        const std::string name(trimmed(row[column]));
        if (std::find(classes.begin(), classes.end(), name) == classes.end())
            classes.push_back(name);
    }
    return classes;
}

std::string cellPlace(const DataTable& table, std::size_t r, std::size_t column)
{
    return table.fileName + " line " + intToText(table.lines[r]) + ", column " +
           columnLabel(table, column);
}

}  // namespace

std::vector<OutputColumn> outputColumns(const DataTable& table,
                                        const std::vector<std::size_t>& columns)
{
    std::vector<OutputColumn> outputs;
    outputs.reserve(columns.size());
    for (const std::size_t column : columns)
        outputs.push_back({column, holdsClasses(table, column) ? classesIn(table, column)
                                                               : std::vector<std::string>{}});
    return outputs;
}

std::vector<std::string> outputNames(const DataTable& table,
                                     const std::vector<OutputColumn>& outputs)
{
    std::vector<std::string> names;
    for (const OutputColumn& output : outputs) {
        if (output.classes.empty())
            names.push_back(table.names[output.column]);
        else
            names.insert(names.end(), output.classes.begin(), output.classes.end());
    }
    return names;
}

OutputRows outputRows(const DataTable& table, const std::vector<std::size_t>& columns,
                      const std::vector<OutputColumn>& outputs)
{
    OutputRows result;
    result.values.rows.reserve(table.rows.size());
    result.texts.reserve(table.rows.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        std::vector<Extended>& values = result.values.rows.emplace_back();
        std::vector<std::string>& texts = result.texts.emplace_back();
        for (std::size_t n = 0; n < outputs.size(); ++n) {
            const std::string& cell = table.rows[r][columns[n]];
            const std::vector<std::string>& classes = outputs[n].classes;
            if (classes.empty()) {
                texts.push_back(numberText(cell, table.dialect));
                try {
                    values.push_back(textToExtended(texts.back()));
                } catch (const ConversionError&) {
                    result.values.error =
                        cellPlace(table, r, columns[n]) + ": '" + cell + "' is not a number";
                    result.values.rows.clear();
                    return result;
                }
                continue;
            }
            const auto found = std::find(classes.begin(), classes.end(), trimmed(cell));
            if (found == classes.end()) {
                result.values.error =
                    cellPlace(table, r, columns[n]) + ": '" + cell + "' is not a class of the data";
                result.values.rows.clear();
                return result;
            }
            for (auto c = classes.begin(); c != classes.end(); ++c) {
                values.push_back(c == found ? 1 : 0);
                texts.emplace_back(c == found ? "1" : "0");
            }
        }
    }
    return result;
}

}  // namespace trelo
