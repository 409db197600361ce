// Delimited tables: dialects, headers, refused rows and cells, column choice, the preview.
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "trelo/table/DataColumns.h"
#include "trelo/table/DataTable.h"

namespace trelo {

namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(TreloDataTable, ReadsEveryDialect)
{
    struct Case {
        const char* name;
        std::string text;
        Separator separator;
        bool header;
        std::vector<std::string> names;
        Rows rows;
        // File line numbers of the data rows, counted from 1; skipped blank lines still count.
        std::vector<std::size_t> lines;
    };
    // Without a header, names are the column positions as text. A semicolon wins over commas that
    // appear in every row. A semicolon in one cell of a comma file stays in the cell. Runs of
    // blanks and tabs form one separator. A leading byte-order mark is dropped, and so is an empty
    // cell past the header's width.
    const std::vector<Case> cases = {
        {"comma with header",
         "x,y\n1,2\n3,4\n",
         Separator::Comma,
         true,
         {"x", "y"},
         {{"1", "2"}, {"3", "4"}},
         {2, 3}},
        {"no header",
         "1,2\n3,4",
         Separator::Comma,
         false,
         {"1", "2"},
         {{"1", "2"}, {"3", "4"}},
         {1, 2}},
        {"semicolon, decimal comma, CRLF",
         "a;b\r\n1,5;2,25\r\n-3;4e2\r\n",
         Separator::Semicolon,
         true,
         {"a", "b"},
         {{"1,5", "2,25"}, {"-3", "4e2"}},
         {2, 3}},
        {"semicolon before comma",
         "5,1;3,5\n4,9;3,0\n",
         Separator::Semicolon,
         false,
         {"1", "2"},
         {{"5,1", "3,5"}, {"4,9", "3,0"}},
         {1, 2}},
        {"a semicolon inside a cell",
         "x,y\n1,2\n3,4;5\n6,7\n",
         Separator::Comma,
         true,
         {"x", "y"},
         {{"1", "2"}, {"3", "4;5"}, {"6", "7"}},
         {2, 3, 4}},
        {"tab with blanks in names",
         "sepal width (cm)\tclass\n3.5\t1\n",
         Separator::Tab,
         true,
         {"sepal width (cm)", "class"},
         {{"3.5", "1"}},
         {2}},
        {"blank separated runs",
         "  1   2\t3 \n4 5 6\n",
         Separator::Blank,
         false,
         {"1", "2", "3"},
         {{"1", "2", "3"}, {"4", "5", "6"}},
         {1, 2}},
        {"byte-order mark",
         "\xEF\xBB\xBFx,y\n1,2\n",
         Separator::Comma,
         true,
         {"x", "y"},
         {{"1", "2"}},
         {2}},
        {"quoted cells",
         "\"a,b\",\"say \"\"hi\"\"\"\n1,2\n",
         Separator::Comma,
         true,
         {"a,b", "say \"hi\""},
         {{"1", "2"}},
         {2}},
        {"blank lines skipped",
         "\nx,y\n\n1,2\n   \n3,4\n\n",
         Separator::Comma,
         true,
         {"x", "y"},
         {{"1", "2"}, {"3", "4"}},
         {4, 6}},
        {"blanks around comma cells",
         "x , y\n 1 , 2 \n",
         Separator::Comma,
         true,
         {"x", "y"},
         {{"1", "2"}},
         {2}},
        {"lone CR line ends",
         "x;y\r1;2\r",
         Separator::Semicolon,
         true,
         {"x", "y"},
         {{"1", "2"}},
         {2}},
        {"extra cells dropped",
         "x,y\n1,2,\n",
         Separator::Comma,
         true,
         {"x", "y"},
         {{"1", "2"}},
         {2}},
    };
    for (const Case& c : cases) {
        const TableResult result = readTable(c.text, "t.csv");
        ASSERT_TRUE(result.ok()) << c.name << ": " << result.error;
        const DataTable& t = result.table;
        EXPECT_EQ(t.dialect.separator, c.separator) << c.name;
        // Across all these cases, a decimal comma is expected exactly when the separator is a
        // semicolon.
        EXPECT_EQ(t.dialect.decimalComma, c.separator == Separator::Semicolon) << c.name;
        EXPECT_EQ(t.hasHeader, c.header) << c.name;
        EXPECT_EQ(t.names, c.names) << c.name;
        EXPECT_EQ(t.rows, c.rows) << c.name;
        EXPECT_EQ(t.lines, c.lines) << c.name;
    }
}

TEST(TreloDataTable, ChosenDialectWins)
{
    // A dialect that is passed in replaces detection, so the semicolons stay inside
    // comma-separated cells.
    const TableResult result =
        readTable("x;y,z\n1;2,5\n", "t.csv", Dialect{Separator::Comma, false});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.table.names, (std::vector<std::string>{"x;y", "z"}));
    EXPECT_EQ(result.table.rows, (Rows{{"1;2", "5"}}));
}

TEST(TreloDataTable, RefusesShortRowsAndBadCellsByFileLineAndColumn)
{
    const TableResult shortRow = readTable("a,b,c\n1,2,3\n\n4,5\n", "d.csv");
    EXPECT_EQ(shortRow.error, "d.csv line 4, column 'c': missing (the row has 2 of 3 cells)");
    const TableResult shortUnnamed = readTable("1 2 3\n4 5\n", "d.txt");
    EXPECT_EQ(shortUnnamed.error, "d.txt line 2, column 3: missing (the row has 2 of 3 cells)");

    const TableResult iris =
        readTable("sepal length (cm),sepal width (cm)\n5.1,x3.5\n", "iris.csv");
    ASSERT_TRUE(iris.ok());
    // Columns are passed as 0-based indices. On a bad cell no rows are returned, and only the
    // chosen columns are parsed, as the next check shows.
    const NumberRows bad = numberRows(iris.table, {0, 1});
    EXPECT_EQ(bad.error, "iris.csv line 2, column 'sepal width (cm)': 'x3.5' is not a number");
    EXPECT_TRUE(bad.rows.empty());
    // Only the chosen columns must hold numbers.
    const NumberRows good = numberRows(iris.table, {0});
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(good.rows, (std::vector<std::vector<Extended>>{{5.1L}}));

    // Here the empty cell lies within the header's width, so it is kept and then refused as a
    // number.
    const TableResult empty = readTable("x;y\n1;\n", "e.csv");
    EXPECT_EQ(numberRows(empty.table, {1}).error, "e.csv line 2, column 'y': '' is not a number");
}

// A row longer than the header is refused like a short one, with both counts; a first line
// shorter than the rows is the usual cause, and the message says how to skip it.
TEST(TreloDataTable, RefusesLongRowsWithBothCounts)
{
    struct Case {
        const char* name;
        std::string text;
        std::size_t skipLines;
        std::string error;
    };
    // The skip hint comes in each case where the long row directly follows the first line read. It
    // names that line, counting any lines already skipped. "The header" or "the first row" tells
    // whether that line read as names or as numbers. A long row further down gets no hint, and
    // trailing empty cells are not counted as extra.
    const std::vector<Case> cases = {
        {"count line above the rows", "569,30,malignant,benign\n1,2,3,4,5,6\n", 0,
         "w.csv line 2: the row has 6 cells, the header 4; to skip line 1, start at line 2 "
         "(--skip-lines 1)"},
        {"first row of numbers", "3,2,1\n\n1,2,3,4,5\n", 0,
         "w.csv line 3: the row has 5 cells, the first row 3; to skip line 1, start at line 2 "
         "(--skip-lines 1)"},
        {"after skipped lines", "title\nnote\nx,y\n1,2,3\n", 2,
         "w.csv line 4: the row has 3 cells, the header 2; to skip line 3, start at line 4 "
         "(--skip-lines 3)"},
        {"one number above the header", "506\nCRIM,ZN,MEDV\n1,2,3\n", 0,
         "w.csv line 2: the row has 3 cells, the first row 1; to skip line 1, start at line 2 "
         "(--skip-lines 1)"},
        {"one number above tab cells", " 506 \r\nCRIM\tZN\tMEDV\r\n1\t2\t3\r\n", 0,
         "w.csv line 2: the row has 3 cells, the first row 1; to skip line 1, start at line 2 "
         "(--skip-lines 1)"},
        {"later row", "x,y\n1,2\n3,4,5\n", 0, "w.csv line 3: the row has 3 cells, the header 2"},
        {"trailing separators only", "x,y\n1,2,,\n", 0, ""},
    };
    for (const Case& c : cases) {
        const TableResult result =
            readTable(c.text, "w.csv", std::nullopt, std::nullopt, c.skipLines);
        EXPECT_EQ(result.error, c.error) << c.name;
    }
}

// Skipped lines are passed over whole, blank or not; rows keep the file's line numbers and the
// dialect is found from the lines read.
TEST(TreloDataTable, SkipsLinesBeforeTheTable)
{
    const std::string text = "Boston data, 506 rows\n\n  crim;zn;medv\n0,1;18;24\n0,2;0;21,6\n";
    const TableResult result = readTable(text, "b.csv", std::nullopt, std::nullopt, 2);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.table.dialect.separator, Separator::Semicolon);
    EXPECT_EQ(result.table.names, (std::vector<std::string>{"crim", "zn", "medv"}));
    EXPECT_EQ(result.table.lines, (std::vector<std::size_t>{4, 5}));
    EXPECT_EQ(result.table.rows.back(), (std::vector<std::string>{"0,2", "0", "21,6"}));

    TempFolder folder;
    const std::string file = folder.write("b.csv", text + "0,3;1;9\n0,4;2;8\n");
    const TableResult preview = readTableFile(file, std::nullopt, 2, 2);
    ASSERT_TRUE(preview.ok()) << preview.error;
    EXPECT_EQ(preview.table.lines, (std::vector<std::size_t>{4, 5}));
    EXPECT_EQ(readTableFile(file, std::nullopt, std::nullopt, 2).table.lines,
              (std::vector<std::size_t>{4, 5, 6, 7}));
}

// A count line whose cells the separator pads ("506,13,,") reads as a header of one or two
// numbers: a refusal of such a table says how to skip it; a header of names does not.
TEST(TreloDataTable, CountLineAsHeaderGetsTheSkipHint)
{
    const std::string hint = "; to skip line 3, start at line 4 (--skip-lines 3)";
    EXPECT_EQ(
        countLineHint(
            readTable("t\n\n506,13,,\nA,B,C,D\n", "b.csv", std::nullopt, std::nullopt, 2).table),
        hint);
    EXPECT_EQ(countLineHint(
                  readTable("a\nb\n506;;\n1;2;3\n", "b.csv", std::nullopt, std::nullopt, 2).table),
              hint);
    // No hint comes for a header holding a name, a padded header of names, rows of equal width, or
    // three numbers before the padding.
    for (const char* text :
         {"506,13,x\n1,2,3\n", "a,b,,\n1,2,3,4\n", "1,2,3\n4,5,6\n", "506,13,7,,\n1,2,3,4,5\n"})
        EXPECT_EQ(countLineHint(readTable(text, "b.csv").table), "") << text;
}

// Numbers written with thousands separators read without them; anything else is no such number.
TEST(TreloDataTable, UngroupsNumbersWrittenWithThousandsSeparators)
{
    const Dialect point{Separator::Comma, false};
    const Dialect comma{Separator::Semicolon, true};
    struct Case {
        const char* cell;
        const Dialect& dialect;
        std::optional<std::string> plain;
    };
    // After one to three leading digits, each group must hold exactly three digits. Blanks and
    // apostrophes group too. Only one kind of separator may appear, and a sign is kept. In the
    // decimal-comma dialect the period groups, and the result uses a point as its decimal mark.
    const std::vector<Case> cases = {
        {"1,353.50", point, "1353.50"},
        {" -12,000 ", point, "-12000"},
        {"+1,234,567", point, "+1234567"},
        {"1 353.5", point, "1353.5"},
        {"1'353", point, "1353"},
        {"1.353,50", comma, "1353.50"},
        {"12.000", comma, "12000"},
        {"1,35", point, std::nullopt},  // not a group of three
        {"1,3530", point, std::nullopt},
        {"1234,567", point, std::nullopt},  // four digits before the first separator
        {"1,353.", point, std::nullopt},
        {"1,353 000", point, std::nullopt},  // two kinds of separator
        {"1.353,50", point, std::nullopt},  // the decimal mark is no separator
        {"1,353.50", comma, std::nullopt},
        {"1,353e3", point, std::nullopt},
        {",353", point, std::nullopt},
        {"setosa", point, std::nullopt},
        {"", point, std::nullopt},
    };
    // An empty optional means the cell is no grouped number.
    for (const Case& c : cases)
        EXPECT_EQ(ungroupedNumber(c.cell, c.dialect), c.plain) << "'" << c.cell << "'";
}

TEST(TreloDataTable, DecimalCommasReadAsTheSameNumbers)
{
    const TableResult comma = readTable("a,b\n5.1,-0.25e1\n", "c.csv");
    const TableResult semicolon = readTable("a;b\r\n5,1;-0,25e1\r\n", "s.csv");
    // The decimal-comma file yields the same values as the point file, exponent included.
    EXPECT_EQ(numberRows(comma.table, {0, 1}).rows, numberRows(semicolon.table, {0, 1}).rows);
    EXPECT_EQ(numberText(semicolon.table.rows[0][0], semicolon.table.dialect), "5.1");
}

// Quoted cells keep their blanks; the number text drops them and turns only a decimal comma.
TEST(TreloDataTable, NumberTextTrimsAndTurnsDecimalCommas)
{
    const Dialect semicolon{Separator::Semicolon, true};
    const Dialect comma{Separator::Comma, false};
    EXPECT_EQ(numberText(" 5,1\t", semicolon), "5.1");
    EXPECT_EQ(numberText("-0,25e1", semicolon), "-0.25e1");
    EXPECT_EQ(numberText("\t5,1 ", comma), "5,1");
}

TEST(TreloDataTable, ChoosesColumnsByNameNumberAndRange)
{
    // The last header is the name "5-7", so the cases below test whether numbers beat names.
    const DataTable t = readTable("a,b,c,d,e,f,g,5-7\n1,2,3,4,5,6,7,8\n", "t.csv").table;
    struct Case {
        const char* text;
        std::vector<std::size_t> columns;
        std::string error;
    };
    // Numbers are 1-based positions and return 0-based indices in the order written. Range ends
    // may be names, numbers or a mix. A reversed range such as "3-2", or 0, is refused as an
    // unknown name. A column chosen twice is named by its header, and the bound in errors is the
    // column count.
    const std::vector<Case> cases = {
        {"a", {0}, ""},
        {"c, a", {2, 0}, ""},
        {"2", {1}, ""},
        {"5-7", {4, 5, 6}, ""},  // numbers are positions, even where a name reads the same
        {"4-6,1", {3, 4, 5, 0}, ""},
        {"e-g", {4, 5, 6}, ""},
        {"b-3", {1, 2}, ""},
        {"1,a", {}, "t.csv: column 'a' is chosen twice"},
        {"1-3,2", {}, "t.csv: column 'b' is chosen twice"},
        {"z", {}, "t.csv: no column 'z' (columns 1-8)"},
        {"9", {}, "t.csv: no column '9' (columns 1-8)"},
        {"0", {}, "t.csv: no column '0' (columns 1-8)"},
        {"3-2", {}, "t.csv: no column '3-2' (columns 1-8)"},
        {"", {}, "t.csv: no column '' (columns 1-8)"},
    };
    for (const Case& c : cases) {
        const ColumnChoice choice = chooseColumns(c.text, t);
        EXPECT_EQ(choice.error, c.error) << c.text;
        // Columns are compared only when the choice succeeds.
        if (c.error.empty()) {
            EXPECT_EQ(choice.columns, c.columns) << c.text;
        }
    }
    // A quoted name may hold commas and dashes and is never a number or a range; a name that
    // two columns bear is ambiguous, named or at a range's end, and fine by number.
    const DataTable q =
        readTable("\"price, EUR\",5,a-b,x,x,\"say \"\"hi\"\"\"\n1,2,3,4,5,6\n", "q.csv").table;
    // An unquoted 5 is position 5, index 4, while a quoted "5" is the name in column 2. An
    // unquoted a-b is taken as that name. Blanks around a range's dash are allowed, and an
    // unquoted comma splits the text, leaving 'price'. Duplicate names are refused wherever they
    // appear, yet 4,5 picks both columns by position.
    const std::vector<Case> quoted = {
        {"\"price, EUR\"", {0}, ""},
        {" \"price, EUR\" , 3", {0, 2}, ""},
        {"\"5\"", {1}, ""},
        {"5", {4}, ""},
        {"\"a-b\"", {2}, ""},
        {"a-b", {2}, ""},
        {"\"price, EUR\"-\"a-b\"", {0, 1, 2}, ""},
        {"\"a-b\" - 3", {2}, ""},
        {"\"say \"\"hi\"\"\"", {5}, ""},
        {"4,5", {3, 4}, ""},
        {"\"price\"", {}, "q.csv: no column '\"price\"' (columns 1-6)"},
        {"price, EUR", {}, "q.csv: no column 'price' (columns 1-6)"},
        {"\"price, EUR\" 3", {}, "q.csv: no column '\"price, EUR\" 3' (columns 1-6)"},
        {"x",
         {},
         "q.csv: column name 'x' is ambiguous: columns 4 and 5 bear it; choose one by number"},
        {"3-x",
         {},
         "q.csv: column name 'x' is ambiguous: columns 4 and 5 bear it; choose one by number"},
        {"\"x\"",
         {},
         "q.csv: column name 'x' is ambiguous: columns 4 and 5 bear it; choose one by number"},
    };
    for (const Case& c : quoted) {
        const ColumnChoice choice = chooseColumns(c.text, q);
        EXPECT_EQ(choice.error, c.error) << c.text;
        // Here the columns are compared on error too, where they must be empty.
        EXPECT_EQ(choice.columns, c.columns) << c.text;
    }
    // A header of numbers (a count line taken as the header) names no column by them.
    const DataTable counts = readTable("150,4,a,b,c\n1,2,3,4,5\n", "c.csv").table;
    // The numeric names 150 and 4 are never taken as names: "4" is position 4, index 3, and "150"
    // is refused. Letter names still work in ranges.
    EXPECT_EQ(chooseColumns("1-4", counts).columns, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(chooseColumns("4", counts).columns, (std::vector<std::size_t>{3}));
    EXPECT_EQ(chooseColumns("b-c", counts).columns, (std::vector<std::size_t>{3, 4}));
    EXPECT_EQ(chooseColumns("150", counts).error, "c.csv: no column '150' (columns 1-5)");
    // Each column is checked for lying in both selections, and a shared one is named by its
    // header.
    EXPECT_EQ(overlapError(t, {0, 1}, {1}), "t.csv: column 'b' is chosen twice");
    EXPECT_EQ(overlapError(t, {0, 1}, {2}), "");
}

TEST(TreloDataTable, PreviewReadsOnlyTheRowsItShows)
{
    TempFolder folder;
    std::string text = "x,y\n";
    for (int r = 0; r < 20; ++r)
        text += "1,2\n";
    text += "3\n";  // a short row after the preview
    const std::string file = folder.write("p.csv", text);
    const TableResult preview = readTableFile(file, std::nullopt, 5);
    ASSERT_TRUE(preview.ok()) << preview.error;
    EXPECT_EQ(preview.table.rows.size(), 5u);
    EXPECT_EQ(preview.table.names, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(readTableFile(file).error,
              "p.csv line 22, column 'y': missing (the row has 1 of 2 cells)");
    EXPECT_EQ(readTableFile(folder.file("none.csv")).error,
              "none.csv: cannot be read (no such file)");
    // A device is refused at once, as a whole file and as a preview: /dev/zero never ends.
    for (const std::optional<std::size_t> rows : {std::optional<std::size_t>{}, {5}})
        EXPECT_EQ(readTableFile("/dev/zero", std::nullopt, rows).error,
                  "Cannot read \"/dev/zero\": it is a device, not a regular file or a pipe");
}

}  // namespace

}  // namespace trelo
