// Missing cells found by row and column; complete rows kept in their order.
#include "trelo/table/MissingCells.h"

#include <algorithm>
#include <cctype>

#include "platform/Blanks.h"
#include "platform/NumberText.h"

namespace trelo {

namespace {

bool sameLetters(std::string_view text, std::string_view lower)
{
    // The four-iterator std::equal also needs equal lengths, so "nan" does not match "na"; only
    // the text is lowered, so the second argument must already be lowercase.
    return std::equal(text.begin(), text.end(), lower.begin(), lower.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

bool rowIsComplete(const std::vector<std::string>& row, const std::vector<std::size_t>& columns)
{
    // Each index in columns must lie within the row.
    return std::none_of(columns.begin(), columns.end(),
                        [&row](std::size_t column) { return isMissingCell(row[column]); });
}

}  // namespace

bool isMissingCell(std::string_view cell)
{
    // Blanks round the value are trimmed first, so " NA " counts as missing and "N A" does not.
    const std::string_view text = trimmed(cell);
    return text.empty() || sameLetters(text, "na") || sameLetters(text, "nan");
}

CompleteRows completeRows(const DataTable& table, const std::vector<std::size_t>& columns,
                          bool skipMissing)
{
    CompleteRows result;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        if (rowIsComplete(table.rows[r], columns))
            continue;
        if (!skipMissing) {
            // Dereferencing without a check relies on rowIsComplete having just found a missing
            // cell in this row.
            const auto column = *std::find_if(columns.begin(), columns.end(), [&](std::size_t c) {
                return isMissingCell(table.rows[r][c]);
            });
            result.error = table.fileName + " line " +
                           intToText(static_cast<std::int64_t>(table.lines[r])) + ", column " +
                           columnLabel(table, column) + ": missing ('" + table.rows[r][column] +
                           "'); to leave such rows out, tick \"Skip rows with missing cells\" "
                           "(--skip-missing)";
            // Without skipMissing the first incomplete row ends the scan; kept stays empty and
            // skipped stays 0.
            return result;
        }
        ++result.skipped;
    }
    // When nothing was left out, kept stays empty and the caller keeps using the original table.
    if (result.skipped == 0)
        return result;
    DataTable& kept = result.kept.emplace();
    kept.fileName = table.fileName;
    kept.dialect = table.dialect;
    kept.hasHeader = table.hasHeader;
    kept.names = table.names;
    kept.firstLine = table.firstLine;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        if (!rowIsComplete(table.rows[r], columns))
            continue;
        kept.rows.push_back(table.rows[r]);
        // The source line numbers travel with the kept rows, so later messages still name the
        // file's own lines.
        kept.lines.push_back(table.lines[r]);
    }
    return result;
}

}  // namespace trelo
