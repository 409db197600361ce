// Output columns of numbers or of class names, and the outputs of each row.
#include "trelo/table/OutputColumns.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/Blanks.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "trelo/table/MissingCells.h"

namespace trelo {

namespace {

// A column holds classes when its first cell that is not missing is not a number.
bool holdsClasses(const DataTable& table, std::size_t column)
{
    // Only the first cell that is not missing decides; a column whose cells are all missing counts
    // as numbers.
    for (const std::vector<std::string>& row : table.rows)
        if (!isMissingCell(row[column]))
            return !isNumberCell(row[column], table.dialect);
    return false;
}

// The classes of a column by name, each with its place in order of first appearance.
using ClassIndex = std::unordered_map<std::string_view, std::size_t>;

ClassIndex classIndex(const std::vector<std::string>& classes)
{
    ClassIndex index;
    // The keys are views into classes, so that vector must outlive the index and not grow while
    // the index is in use.
    index.reserve(classes.size());
    for (std::size_t c = 0; c < classes.size(); ++c)
        index.emplace(classes[c], c);
    return index;
}

std::vector<std::string> classesIn(const DataTable& table, std::size_t column)
{
    std::vector<std::string> classes;
    std::unordered_set<std::string_view> seen;
    for (const std::vector<std::string>& row : table.rows) {
        // Names are trimmed and kept at first sight: cells "a", " b", "a " give the classes {"a",
        // "b"}.
        const std::string_view name = trimmed(row[column]);
        if (seen.insert(name).second)
            classes.emplace_back(name);
    }
    return classes;
}

std::string cellPlace(const DataTable& table, std::size_t r, std::size_t column)
{
    return table.fileName + " line " + intToText(static_cast<std::int64_t>(table.lines[r])) +
           ", column " + columnLabel(table, column);
}

// A text column whose every cell reads as a number once its thousands separators are gone is a
// column of numbers written so: its first such cell, refused with the hint.
std::string groupedNumbersError(const DataTable& table, std::size_t column)
{
    std::optional<std::size_t> first;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const std::string& cell = table.rows[r][column];
        // Cells that already read as numbers are passed over. A cell that is not a number even
        // without separators ends the check with no error. first keeps the earliest row that
        // needed its separators removed, so "1,200", "35", "4,000" are refused at row 0.
        if (isNumberCell(cell, table.dialect))
            continue;
        if (!ungroupedNumber(cell, table.dialect))
            return {};
        first = first.value_or(r);
    }
    return first ? notANumber(table, *first, column) : std::string();
}

std::string countText(std::size_t count)
{
    return groupedNumberText(static_cast<Extended>(count), 20, 0);
}

// More classes than MaxClasses, and more than half as many as rows: names or numbers, not classes.
std::string tooManyClasses(const DataTable& table, std::size_t column, std::size_t classes)
{
    const std::size_t rows = table.rows.size();
    // Both limits must be exceeded: 150 classes in 200 rows is refused (150 > 100 and 300 > 200),
    // while 150 classes in 400 rows passes (300 ≤ 400).
    if (classes <= MaxClasses || classes * 2 <= rows)
        return {};
    return table.fileName + ", " + columnPlace(table, column) + ": " + countText(classes) +
           " classes in " + countText(rows) +
           " rows: is this a number column? (a text output becomes one output per class)";
}

}  // namespace

OutputKinds outputColumns(const DataTable& table, const std::vector<std::size_t>& columns)
{
    OutputKinds outputs;
    outputs.columns.reserve(columns.size());
    for (const std::size_t column : columns) {
        if (!holdsClasses(table, column)) {
            outputs.columns.push_back({column, {}});
            continue;
        }
        // Each check runs only while the ones before it found nothing. Any error clears the
        // columns, so the caller never gets a partial list.
        outputs.error = groupedNumbersError(table, column);
        std::vector<std::string> classes;
        if (outputs.ok())
            classes = classesIn(table, column);
        if (outputs.ok())
            outputs.error = tooManyClasses(table, column, classes.size());
        if (!outputs.ok()) {
            outputs.columns.clear();
            return outputs;
        }
        outputs.columns.push_back({column, std::move(classes)});
    }
    return outputs;
}

std::vector<std::string> outputNames(const DataTable& table,
                                     const std::vector<OutputColumn>& outputs)
{
    std::vector<std::string> names;
    for (const OutputColumn& output : outputs) {
        // A number column gives one name and a class column gives one name per class, in the same
        // order that outputRows writes the values.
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
    std::vector<ClassIndex> indexes;
    indexes.reserve(outputs.size());
    // One index per output is built once, before the row loop, not once per row.
    for (const OutputColumn& output : outputs)
        indexes.push_back(classIndex(output.classes));
    result.values.rows.reserve(table.rows.size());
    result.texts.reserve(table.rows.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        std::vector<Extended>& values = result.values.rows.emplace_back();
        std::vector<std::string>& texts = result.texts.emplace_back();
        for (std::size_t n = 0; n < outputs.size(); ++n) {
            // columns[n] is the table column of outputs[n], so both lists must be the same length
            // and in the same order.
            const std::string& cell = table.rows[r][columns[n]];
            const std::vector<std::string>& classes = outputs[n].classes;
            if (classes.empty()) {
                // The cell is first rewritten as plain number text for the table's dialect; that
                // text is stored and then parsed.
                texts.push_back(numberText(cell, table.dialect));
                try {
                    values.push_back(textToExtended(texts.back()));
                } catch (const ConversionError&) {
                    result.values.error = notANumber(table, r, columns[n]);
                    result.values.rows.clear();
                    return result;
                }
                continue;
            }
            // The lookup uses the trimmed cell, the same form classesIn stored the names in.
            const auto found = indexes[n].find(trimmed(cell));
            if (found == indexes[n].end()) {
                result.values.error =
                    cellPlace(table, r, columns[n]) + ": '" + cell + "' is not a class of the data";
                result.values.rows.clear();
                return result;
            }
            // One-hot: with classes {red, green, blue}, the cell "green" gives 0, 1, 0.
            for (std::size_t c = 0; c < classes.size(); ++c) {
                values.push_back(c == found->second ? 1 : 0);
                texts.emplace_back(c == found->second ? "1" : "0");
            }
        }
    }
    return result;
}

}  // namespace trelo
