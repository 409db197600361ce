// Column choice by name, number and range; cells read as numbers with file, line and column.
#include "trelo/table/DataColumns.h"

#include <algorithm>

#include "platform/Blanks.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"

namespace trelo {

namespace {

bool allDigits(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A 1-based column number within the table, or 0.
std::size_t columnNumber(std::string_view text, std::size_t columns)
{
    if (!allDigits(text) || text.size() > 9)
        return 0;
    const auto number = static_cast<std::size_t>(std::stoul(std::string(text)));
    return number <= columns ? number : 0;
}

// The 1-based column that an item stands for, or 0: a number is always a position; other text
// is a header's name.
std::size_t namedColumn(std::string_view item, const DataTable& table)
{
    if (allDigits(item))
        return columnNumber(item, table.names.size());
    const auto named = std::find(table.names.begin(), table.names.end(), item);
    if (table.hasHeader && named != table.names.end())
        return static_cast<std::size_t>(named - table.names.begin()) + 1;
    return 0;
}

// The columns from `from` to `to` (1-based, both in), or none when the range runs backwards.
std::vector<std::size_t> columnRange(std::size_t from, std::size_t to)
{
    std::vector<std::size_t> columns;
    if (from == 0 || to < from)
        return columns;
    for (std::size_t c = from; c <= to; ++c)
        columns.push_back(c - 1);
    return columns;
}

// The columns one item names: a number, a name, or a range "a-b" of them; empty if none. Two
// numbers around a dash are always a range of positions; other text is first a whole name.
std::vector<std::size_t> itemColumns(std::string_view item, const DataTable& table)
{
    const std::size_t dash = item.find('-');
    const std::string_view from =
        dash == std::string_view::npos ? item : trimmed(item.substr(0, dash));
    const std::string_view to =
        dash == std::string_view::npos ? item : trimmed(item.substr(dash + 1));
    const bool positions = allDigits(from) && allDigits(to);
    if (!positions || dash == std::string_view::npos)
        if (const std::size_t n = namedColumn(item, table))
            return {n - 1};
    if (dash == std::string_view::npos)
        return {};
    return columnRange(namedColumn(from, table), namedColumn(to, table));
}

std::string chosenTwice(const DataTable& table, std::size_t column)
{
    return table.fileName + ": column " + columnLabel(table, column) + " is chosen twice";
}

}  // namespace

ColumnChoice chooseColumns(std::string_view text, const DataTable& table)
{
    ColumnChoice choice;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = trimmed(text.substr(0, comma));
        const std::vector<std::size_t> columns = itemColumns(item, table);
        if (columns.empty()) {
            choice.error = table.fileName + ": no column '" + std::string(item) + "' (columns 1-" +
                           intToText(static_cast<std::int64_t>(table.names.size())) + ")";
            return choice;
        }
        for (const std::size_t column : columns) {
            if (std::find(choice.columns.begin(), choice.columns.end(), column) !=
                choice.columns.end()) {
                choice.error = chosenTwice(table, column);
                return choice;
            }
            choice.columns.push_back(column);
        }
        if (comma == std::string_view::npos)
            return choice;
        text.remove_prefix(comma + 1);
    }
}

std::string overlapError(const DataTable& table, const std::vector<std::size_t>& inputs,
                         const std::vector<std::size_t>& outputs)
{
    for (const std::size_t column : outputs)
        if (std::find(inputs.begin(), inputs.end(), column) != inputs.end())
            return chosenTwice(table, column);
    return {};
}

NumberRows numberRows(const DataTable& table, const std::vector<std::size_t>& columns)
{
    NumberRows result;
    result.rows.reserve(table.rows.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        std::vector<Extended> values;
        values.reserve(columns.size());
        for (const std::size_t column : columns) {
            const std::string& cell = table.rows[r][column];
            try {
                values.push_back(textToExtended(numberText(cell, table.dialect)));
            } catch (const ConversionError&) {
                result.error = table.fileName + " line " + intToText(table.lines[r]) + ", column " +
                               columnLabel(table, column) + ": '" + cell + "' is not a number";
                result.rows.clear();
                return result;
            }
        }
        result.rows.push_back(std::move(values));
    }
    return result;
}

}  // namespace trelo
