// Column choice by name, number and range; cells read as numbers with file, line and column.
#include "trelo/table/DataColumns.h"

#include <algorithm>

#include "platform/Blanks.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "platform/QuotedText.h"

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

// The 1-based columns whose header bears `name`, in order; none without a header.
std::vector<std::size_t> columnsNamed(std::string_view name, const DataTable& table)
{
    std::vector<std::size_t> columns;
    if (table.hasHeader)
        for (std::size_t c = 0; c < table.names.size(); ++c)
            if (table.names[c] == name)
                columns.push_back(c + 1);
    return columns;
}

// A name borne by two columns or more.
std::string ambiguousName(std::string_view name, const std::vector<std::size_t>& columns,
                          const DataTable& table)
{
    std::string places;
    for (std::size_t n = 0; n < columns.size(); ++n) {
        if (n > 0)
            places += n + 1 == columns.size() ? " and " : ", ";
        places += intToText(static_cast<std::int64_t>(columns[n]));
    }
    return table.fileName + ": column name '" + std::string(name) + "' is ambiguous: columns " +
           places + " bear it; choose one by number";
}

// One end of an item: the text as typed, and whether it was quoted (then it is a name only).
struct ItemPart {
    std::string text;
    bool quoted = false;
};

// The 1-based column that a part stands for, 0 for none, or an ambiguous name: a number is
// always a position; other text, and any quoted text, is a header's name.
std::size_t namedColumn(const ItemPart& part, const DataTable& table, std::string& error)
{
    if (part.text.empty())
        return 0;
    if (!part.quoted && allDigits(part.text))
        return columnNumber(part.text, table.names.size());
    const std::vector<std::size_t> named = columnsNamed(part.text, table);
    if (named.size() > 1)
        error = ambiguousName(part.text, named, table);
    return named.size() == 1 ? named[0] : 0;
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

// The columns of a range "a-b" of two parts; none when an end names no column.
ColumnChoice rangeColumns(const ItemPart& from, const ItemPart& to, const DataTable& table)
{
    ColumnChoice choice;
    const std::size_t first = namedColumn(from, table, choice.error);
    const std::size_t last = choice.ok() ? namedColumn(to, table, choice.error) : 0;
    if (choice.ok())
        choice.columns = columnRange(first, last);
    return choice;
}

// The columns an unquoted item names: a number, a name, or a range "a-b" of them; empty if none.
// Two numbers around a dash are always a range of positions; other text is first a whole name.
ColumnChoice plainItemColumns(std::string_view item, const DataTable& table)
{
    const std::size_t dash = item.find('-');
    const ItemPart whole{std::string(item)};
    if (dash == std::string_view::npos) {
        ColumnChoice choice;
        if (const std::size_t n = namedColumn(whole, table, choice.error))
            choice.columns = {n - 1};
        return choice;
    }
    const ItemPart from{std::string(trimmed(item.substr(0, dash)))};
    const ItemPart to{std::string(trimmed(item.substr(dash + 1)))};
    if (!(allDigits(from.text) && allDigits(to.text))) {
        ColumnChoice choice;
        if (const std::size_t n = namedColumn(whole, table, choice.error))
            choice.columns = {n - 1};
        if (!choice.columns.empty() || !choice.ok())
            return choice;
    }
    return rangeColumns(from, to, table);
}

// One end of an item that holds quotes, from `i` on: a quoted name, or text up to a dash.
ItemPart readPart(std::string_view item, std::size_t& i, bool stopAtDash)
{
    while (i < item.size() && isSpaceOrTab(item[i]))
        ++i;
    if (i < item.size() && item[i] == '"') {
        QuotedItem quoted = readQuoted(item, i);
        i = quoted.end;
        while (i < item.size() && isSpaceOrTab(item[i]))
            ++i;
        return {std::move(quoted.text), true};
    }
    const std::size_t start = i;
    i = stopAtDash ? std::min(item.find('-', i), item.size()) : item.size();
    return {std::string(trimmed(item.substr(start, i - start))), false};
}

// The columns an item with quotes names: a quoted name, or a range of two ends either of which
// may be quoted ("price, EUR"-z). A quoted name is never read as a number or a range.
ColumnChoice quotedItemColumns(std::string_view item, const DataTable& table)
{
    std::size_t i = 0;
    const ItemPart from = readPart(item, i, true);
    if (i == item.size()) {
        ColumnChoice choice;
        if (const std::size_t n = namedColumn(from, table, choice.error))
            choice.columns = {n - 1};
        return choice;
    }
    if (item[i] != '-')
        return {};
    ++i;
    const ItemPart to = readPart(item, i, false);
    if (i != item.size())
        return {};
    return rangeColumns(from, to, table);
}

// The columns one item of a column list names, or an ambiguous name; empty if none.
ColumnChoice itemColumns(std::string_view item, const DataTable& table)
{
    return item.find('"') == std::string_view::npos ? plainItemColumns(item, table)
                                                    : quotedItemColumns(item, table);
}

// Where the item that starts `text` ends: at the first comma outside quotes, or npos.
std::size_t itemEnd(std::string_view text)
{
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == ',' && !quoted)
            return i;
    }
    return std::string_view::npos;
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
        const std::size_t comma = itemEnd(text);
        const std::string_view item = trimmed(text.substr(0, comma));
        const ColumnChoice columns = itemColumns(item, table);
        if (!columns.ok()) {
            choice.error = columns.error;
            return choice;
        }
        if (columns.columns.empty()) {
            choice.error = table.fileName + ": no column '" + std::string(item) + "' (columns 1-" +
                           intToText(static_cast<std::int64_t>(table.names.size())) + ")";
            return choice;
        }
        for (const std::size_t column : columns.columns) {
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

std::string notANumber(const DataTable& table, std::size_t r, std::size_t column)
{
    const std::string& cell = table.rows[r][column];
    std::string error = table.fileName + " line " +
                        intToText(static_cast<std::int64_t>(table.lines[r])) + ", column " +
                        columnLabel(table, column) + ": '" + cell + "' is not a number";
    if (const auto plain = ungroupedNumber(cell, table.dialect))
        error += "; without its thousands separators it reads " + *plain +
                 ": write the numbers without them";
    return error;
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
                result.error = notANumber(table, r, column);
                result.rows.clear();
                return result;
            }
        }
        result.rows.push_back(std::move(values));
    }
    return result;
}

}  // namespace trelo
