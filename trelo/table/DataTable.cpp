// Reading delimited text tables: dialect detection, cell splitting, header detection.
#include "trelo/table/DataTable.h"

#include <algorithm>
#include <array>

#include "platform/Blanks.h"
#include "platform/CommandLine.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "platform/QuotedText.h"
#include "platform/SystemFiles.h"

namespace trelo {

namespace {

// The mark is dropped before detection and before reading, so it never ends up in the first header
// name or the first cell.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// Only this many non-blank lines after the skipped ones take part in detection. A later row that
// splits differently does not change the dialect; readTable refuses that row by its cell count
// instead.
constexpr std::size_t DetectionLines = 10;  // rows that detection looks at

bool isBlankLine(std::string_view line)
{
    for (const char c : line)
        if (!isSpaceOrTab(c))
            return false;
    return true;
}

// Blank has no single character. In a blank-separated line splitCells tests any space or tab, so
// the space returned here is not what splits cells.
char separatorChar(Separator separator)
{
    switch (separator) {
    case Separator::Comma:
        return ',';
    case Separator::Semicolon:
        return ';';
    case Separator::Tab:
        return '\t';
    case Separator::Blank:
        break;
    }
    return ' ';
}

// Walks the lines of a text: LF, CRLF and lone CR end a line; the last needs no line end.
class LineWalker {
public:
    explicit LineWalker(std::string_view text) : rest_(text) {}
    // Each call returns the next line without its line end and counts it, blank lines included, so
    // number() matches the file's own line numbers. A text ending in "\n" yields no empty last
    // line: for "a\n" the rest is empty after "a", and the next call returns false.
    bool next(std::string_view& line)
    {
        if (rest_.empty())
            return false;
        ++number_;
        const std::size_t end = rest_.find_first_of("\r\n");
        line = rest_.substr(0, end);
        if (end == std::string_view::npos) {
            rest_ = {};
        } else {
            const bool crlf =
                rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
            rest_.remove_prefix(end + (crlf ? 2 : 1));
        }
        return true;
    }
    // The line number of the line last returned, from 1; it is 0 before any call.
    std::size_t number() const { return number_; }
    // Passes over the first `count` lines, blank or not.
    void skip(std::size_t count)
    {
        std::string_view line;
        // Stops early when the text has fewer lines than `count`; later calls to next then return
        // false.
        for (std::size_t n = 0; n < count && next(line); ++n) {
        }
    }

private:
    std::string_view rest_;
    std::size_t number_ = 0;
};

std::string_view withoutByteOrderMark(std::string_view text)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    return text;
}

std::string countText(std::size_t count)
{
    return intToText(static_cast<std::int64_t>(count));
}

// How to start after the line `line`.
std::string skipHint(std::size_t line)
{
    return "; to skip line " + countText(line) + ", start at line " + countText(line + 1) +
           " (--skip-lines " + countText(line) + ")";
}

// Whether the cells after the first `count` are all empty (a separator at the line's end).
bool onlyEmptyAfter(const std::vector<std::string>& cells, std::size_t count)
{
    // Needs `count` to be no more than the cell count. readTable only calls it after checking that
    // the row is not shorter than the first.
    return std::all_of(cells.begin() + static_cast<std::ptrdiff_t>(count), cells.end(),
                       [](const std::string& cell) { return cell.empty(); });
}

// A row whose cell count differs from the first row's, named by line with both counts. A first
// row shorter than the next one is often a line before the table (a count line): say how to
// skip it.
std::string countError(const DataTable& table, const std::vector<std::string>& cells,
                       std::size_t line, std::size_t firstLine)
{
    const std::string where = table.fileName + " line " + countText(line);
    // A short row names the first missing column; for a long row the message compares the two
    // counts instead.
    if (cells.size() < table.names.size())
        return where + ", column " + columnLabel(table, cells.size()) + ": missing (the row has " +
               countText(cells.size()) + " of " + countText(table.names.size()) + " cells)";
    std::string error = where + ": the row has " + countText(cells.size()) + " cells, " +
                        (table.hasHeader ? "the header " : "the first row ") +
                        countText(table.names.size());
    if (table.rows.size() == (table.hasHeader ? 0U : 1U))
        error += skipHint(firstLine);
    return error;
}

// Whether a line is one number alone, whichever separator the rest of the table has: a count
// line above a table.
bool isCountLine(std::string_view line)
{
    // Split by blanks, so "150" is one cell under any separator. The default Dialect has no
    // decimal comma.
    const std::vector<std::string> cells = splitCells(line, Separator::Blank);
    return cells.size() == 1 && isNumberCell(cells[0], Dialect{});
}

}  // namespace

std::string numberText(const std::string& cell, const Dialect& dialect)
{
    std::string text(trimmed(cell));
    // With decimal commas "3,5" becomes "3.5"; otherwise commas stay in the text.
    if (dialect.decimalComma)
        std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

bool isNumberCell(const std::string& cell, const Dialect& dialect)
{
    // Relies on the conversion throwing ConversionError for text it cannot read; any other
    // exception passes through.
    try {
        textToExtended(numberText(cell, dialect));
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

std::optional<std::string> ungroupedNumber(const std::string& cell, const Dialect& dialect)
{
    const std::string_view text = trimmed(cell);
    const char decimal = dialect.decimalComma ? ',' : '.';
    // Any leading sign is copied into `plain` as written, so "-12 000" becomes "-12000".
    std::size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return text.substr(start, i - start);
    };
    std::string plain(text.substr(0, i));
    const std::string_view lead = digits();
    // Refused here are: no leading digits, more than three leading digits, or nothing after them.
    // So plain "123" gives nullopt; only a grouped number is ungrouped.
    if (lead.empty() || lead.size() > 3 || i == text.size())
        return std::nullopt;
    plain += lead;
    const char mark = text[i];
    // The first mark after the leading digits must be a grouping mark that is not the decimal one.
    // "1.5" with a decimal point is refused here.
    if (mark == decimal || std::string_view(",. '").find(mark) == std::string_view::npos)
        return std::nullopt;
    // Each group is exactly three digits behind the same mark. For "1,353.50", the lead is "1",
    // the group is "353", then ".50" is the fraction, giving "1353.50". In "1,234 567" the blank
    // is neither the mark nor the decimal, so the final check refuses it.
    while (i < text.size() && text[i] == mark) {
        ++i;
        const std::string_view group = digits();
        if (group.size() != 3)
            return std::nullopt;
        plain += group;
    }
    if (i < text.size() && text[i] == decimal) {
        ++i;
        const std::string_view fraction = digits();
        if (fraction.empty())
            return std::nullopt;
        plain += '.';
        plain += fraction;
    }
    if (i != text.size())
        return std::nullopt;
    return plain;
}

std::vector<std::string> splitCells(std::string_view line, Separator separator,
                                    std::size_t expected)
{
    std::vector<std::string> cells;
    // `expected` only reserves room; the cell count comes from the line.
    cells.reserve(expected);
    const bool blanks = separator == Separator::Blank;
    const char mark = separatorChar(separator);
    const auto isSeparator = [&](char c) { return blanks ? isSpaceOrTab(c) : c == mark; };
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        // In a tab-separated line a tab is a separator, not a blank to skip. So "a\t\tb" keeps its
        // empty middle cell.
        while (i < line.size() && isSpaceOrTab(line[i]) &&
               !(separator == Separator::Tab && line[i] == '\t'))
            ++i;
    };
    // A blank line gives no cells with blank separators; with any other separator it gives one
    // empty cell.
    if (blanks && isBlankLine(line))
        return cells;
    skipBlanks();
    while (true) {
        std::string cell;
        // A quoted cell keeps the text readQuoted gives, blanks inside included.
        if (i < line.size() && line[i] == '"') {
            QuotedItem quoted = readQuoted(line, i);
            cell = std::move(quoted.text);
            i = quoted.end;
            while (i < line.size() && !isSeparator(line[i]))
                ++i;  // text after the closing quote up to the separator is dropped
        } else {
            const std::size_t start = i;
            while (i < line.size() && !isSeparator(line[i]))
                ++i;
            cell = trimmed(line.substr(start, i - start));
        }
        cells.push_back(std::move(cell));
        // With a character separator, a separator at the line's end is followed by one more empty
        // cell: "a,b," gives "a", "b", "". readTable accepts such trailing empty cells.
        if (i >= line.size())
            break;
        ++i;  // the separator
        if (blanks) {
            skipBlanks();
            // Blanks at the end of a blank-separated line add no empty cell.
            if (i >= line.size())
                break;
        } else {
            skipBlanks();
        }
    }
    return cells;
}

Dialect detectDialect(std::string_view text, std::size_t skipLines)
{
    std::vector<std::string_view> lines;
    LineWalker walker(withoutByteOrderMark(text));
    walker.skip(skipLines);
    std::string_view line;
    while (lines.size() < DetectionLines && walker.next(line))
        if (!isBlankLine(line))
            lines.push_back(line);
    // A candidate splits every row into two or more cells; the one that splits the most rows
    // into as many cells as the first wins, the earlier in this order on a tie.
    constexpr std::array candidates{Separator::Tab, Separator::Semicolon, Separator::Comma};
    // A count line above the table splits into one cell whatever the separator: the lines after
    // it decide.
    if (lines.size() > 1 && isCountLine(lines[0]))
        lines.erase(lines.begin());
    std::optional<Separator> best;
    std::size_t bestMatches = 0;
    for (const Separator separator : candidates) {
        // With no lines at all, every candidate is passed over and the result is blank separation.
        if (lines.empty())
            break;
        // The first line's cell count is the one the others must match; a candidate that gives it
        // fewer than two cells is passed over.
        const std::size_t cells = splitCells(lines[0], separator).size();
        if (cells < 2)
            continue;
        std::size_t matches = 0;
        bool split = true;
        for (const std::string_view l : lines) {
            const std::size_t n = splitCells(l, separator).size();
            matches += n == cells ? 1 : 0;
            split = split && n >= 2;
        }
        // Strictly greater, so a tie keeps the earlier candidate. For "a;b,c\n1;2,5", semicolon
        // and comma both match 2 lines, and semicolon wins.
        if (split && matches > bestMatches) {
            best = separator;
            bestMatches = matches;
        }
    }
    if (best)
        return {*best, *best == Separator::Semicolon};
    return {Separator::Blank, false};
}

TableResult readTable(std::string_view text, const std::string& fileName,
                      std::optional<Dialect> dialect, std::optional<std::size_t> maxRows,
                      std::size_t skipLines)
{
    TableResult result;
    DataTable& table = result.table;
    table.fileName = fileName;
    text = withoutByteOrderMark(text);
    // Detection skips the same lines the reading below skips.
    table.dialect = dialect ? *dialect : detectDialect(text, skipLines);
    LineWalker walker(text);
    walker.skip(skipLines);
    std::string_view line;
    std::size_t firstLine = 0;  // the file line of the header or first row
    // `maxRows` counts data rows only; the header is not one of them.
    while ((!maxRows || table.rows.size() < *maxRows) && walker.next(line)) {
        if (isBlankLine(line))
            continue;
        std::vector<std::string> cells =
            splitCells(line, table.dialect.separator, table.names.size());
        // Line numbers start at 1, so 0 means no header or first row has been read yet.
        if (firstLine == 0) {
            firstLine = walker.number();
            table.firstLine = firstLine;
            for (const std::string& cell : cells)
                table.hasHeader = table.hasHeader || !isNumberCell(cell, table.dialect);
            if (table.hasHeader) {
                table.names = std::move(cells);
                continue;
            }
            for (std::size_t c = 1; c <= cells.size(); ++c)
                table.names.push_back(intToText(static_cast<std::int64_t>(c)));
        }
        if (cells.size() < table.names.size() || !onlyEmptyAfter(cells, table.names.size())) {
            result.error = countError(table, cells, walker.number(), firstLine);
            return result;
        }
        // Drops trailing empty cells, so every kept row has exactly one cell per name.
        cells.resize(table.names.size());
        table.rows.push_back(std::move(cells));
        // Kept in step with `rows`, one file line per row.
        table.lines.push_back(walker.number());
    }
    return result;
}

namespace {

// The file's text: all of it, or for a preview only the lines it shows (the lines skipped, the
// header and maxRows lines that hold cells). The file is opened once; a device or a failing read
// is a FileError.
std::string tableText(const std::string& path, std::optional<std::size_t> maxRows,
                      std::size_t skipLines, FileKinds kinds)
{
    if (!maxRows)
        return readWholeFile(path, kinds);
    InputFile file(path, kinds);
    std::string text;
    std::size_t held = 0;
    std::size_t lines = 0;
    std::size_t lineStart = 0;
    char buffer[65536];
    // `held` counts non-blank lines after the skipped ones, header included. Reading stops once it
    // exceeds maxRows, which covers the header plus maxRows rows. The last chunk may bring more
    // text than that; readTable stops at maxRows anyway.
    while (held <= *maxRows) {
        const std::size_t count = file.read(buffer, sizeof buffer);
        if (count == 0)
            break;
        text.append(buffer, count);
        for (std::size_t end = text.find('\n', lineStart);
             end != std::string::npos && held <= *maxRows; end = text.find('\n', lineStart)) {
            std::string_view line = std::string_view(text).substr(lineStart, end - lineStart);
            // A CRLF line that holds only "\r" counts as blank here, as it does in readTable.
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            // Skipped lines and blank lines do not count toward the rows held.
            held += lines++ < skipLines || isBlankLine(line) ? 0 : 1;
            lineStart = end + 1;
        }
    }
    return text;
}

}  // namespace

std::string tableFileName(const std::string& path)
{
    // With no slash, npos + 1 wraps to 0 and the whole path is the name.
    return path.substr(path.find_last_of('/') + 1);
}

TableResult readTableFile(const std::string& path, std::optional<Dialect> dialect,
                          std::optional<std::size_t> maxRows, std::size_t skipLines,
                          FileKinds kinds)
{
    TableResult failed;
    if (const auto problem = inputFileProblem(path)) {
        failed.error = tableFileName(path) + ": cannot be read (" + *problem + ")";
        return failed;
    }
    try {
        return readTable(tableText(path, maxRows, skipLines, kinds), tableFileName(path), dialect,
                         maxRows, skipLines);
    } catch (const FileError& error) {
        failed.error = error.what();
        return failed;
    }
}

TableText readTableText(const std::string& path, FileKinds kinds)
{
    if (const auto problem = inputFileProblem(path))
        return {{}, tableFileName(path) + ": cannot be read (" + *problem + ")"};
    try {
        // The text is returned as read; the byte-order mark and line ends are handled later by
        // readTable.
        return {readWholeFile(path, kinds), {}};
    } catch (const FileError& error) {
        return {{}, error.what()};
    }
}

std::string columnLabel(const DataTable& table, std::size_t column)
{
    // Without a header the label is the column's number from 1.
    if (!table.hasHeader)
        return intToText(static_cast<std::int64_t>(column + 1));
    return "'" + table.names[column] + "'";
}

std::string columnPlace(const DataTable& table, std::size_t column)
{
    std::string place = "column " + countText(column + 1);
    if (table.hasHeader)
        place += " '" + table.names[column] + "'";
    return place;
}

std::string countLineHint(const DataTable& table)
{
    // Without a header the first line was read as data, so no count-line hint applies.
    if (!table.hasHeader)
        return {};
    std::size_t numbers = 0;
    for (const std::string& name : table.names) {
        // Empty names are passed over. A header with names "150", "4", "", "" counts two numbers
        // and gets the hint to skip its first line.
        if (name.empty())
            continue;
        if (!isNumberCell(name, table.dialect))
            return {};
        ++numbers;
    }
    return numbers == 1 || numbers == 2 ? skipHint(table.firstLine) : std::string();
}

}  // namespace trelo
