#pragma once
// A delimited text table (comma, semicolon, tab or blank separated) read from text: its column
// names and the text of its cells, with the file line of every row for messages. Plain data, no
// conversion yet: only the columns a user chooses must hold numbers (DataColumns.h).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SystemFiles.h"

namespace trelo {

enum class Separator { Comma, Semicolon, Tab, Blank };

// How cells are separated. In a semicolon file a comma inside a number is its decimal mark.
struct Dialect {
    Separator separator = Separator::Comma;
    bool decimalComma = false;
};

struct DataTable {
    std::string fileName;  // as messages name it ("iris.csv")
    Dialect dialect;
    bool hasHeader = false;
    std::vector<std::string> names;  // one per column: the header's, or "1", "2"... without one
    std::vector<std::vector<std::string>> rows;  // cells as written, quotes and blanks removed
    std::vector<std::size_t> lines;  // the file line (from 1) of each row
    std::size_t firstLine = 0;  // the file line of the header, or of the first row without one
};

// What went wrong, with file, line and column in the message; empty when nothing did.
struct TableResult {
    DataTable table;
    std::string error;
    bool ok() const { return error.empty(); }
};

// The separator that splits the first rows of `text` (after its first `skipLines` lines) into the
// same number of cells, at least two: tab, then semicolon, then comma; blanks when none does.
Dialect detectDialect(std::string_view text, std::size_t skipLines = 0);

// Splits one line into cells: quoted cells may hold separators ("" is one quote), blanks around
// a cell are dropped, and runs of blanks separate once in a blank-separated line. `expected`
// cells are made room for at once.
std::vector<std::string> splitCells(std::string_view line, Separator separator,
                                    std::size_t expected = 0);

// A cell's text as a number is written: trimmed, a decimal comma turned into a point.
std::string numberText(const std::string& cell, const Dialect& dialect);

// Whether a cell's number text converts to a number.
bool isNumberCell(const std::string& cell, const Dialect& dialect);

// A number written with thousands separators ("1,353.50", "-12 000", "1.353,50" with decimal
// commas) as number text without them ("1353.50"); nullopt for any other cell. The separator is
// a blank, an apostrophe or the mark that is not the decimal one, the same between each group of
// three digits.
std::optional<std::string> ungroupedNumber(const std::string& cell, const Dialect& dialect);

// Reads `text` (LF or CRLF line ends, an optional UTF-8 byte-order mark, blank lines skipped)
// from the line after its first `skipLines` lines; rows keep the text's own line numbers. The
// first row read is a header when one of its cells is not a number. A first line of one number
// alone (a count line) is left out of the dialect's detection, so that the row after it is
// refused with the hint to skip it. With `maxRows`, reading
// stops after that many data rows (a preview). A row with fewer cells than the first, or with
// more that are not empty, is refused; the rows before it stay in the table.
TableResult readTable(std::string_view text, const std::string& fileName,
                      std::optional<Dialect> dialect = std::nullopt,
                      std::optional<std::size_t> maxRows = std::nullopt, std::size_t skipLines = 0);

// Reads a file: the whole file, or with `maxRows` only as much of it as that many rows need.
// A file that cannot be read, or is of a kind `kinds` refuses, is an error naming it.
TableResult readTableFile(const std::string& path, std::optional<Dialect> dialect = std::nullopt,
                          std::optional<std::size_t> maxRows = std::nullopt,
                          std::size_t skipLines = 0, FileKinds kinds = FileKinds::RegularAndPipes);

// A table file's whole text, read once (a window keeps it, so that what it checked is what it
// imports), or the error readTableFile would give, with nothing read.
struct TableText {
    std::string text;
    std::string error;
};
TableText readTableText(const std::string& path, FileKinds kinds);

// The name a table's messages give the file at `path`: its last part ("iris.csv").
std::string tableFileName(const std::string& path);

// The column's name as messages quote it: 'sepal width (cm)', or its number without a header.
std::string columnLabel(const DataTable& table, std::size_t column);

// The column by its number in the file and its header's name: "column 6 'price'", or "column 6"
// without a header.
std::string columnPlace(const DataTable& table, std::size_t column);

// Whether the table's first line holds only one or two numbers (a count line, as some tables
// carry above their header), and then how to skip it: "; line 1 holds only numbers (a count
// line?): to skip it, start at line 2 (--skip-lines 1)"; else empty.
std::string countLineHint(const DataTable& table);

}  // namespace trelo
