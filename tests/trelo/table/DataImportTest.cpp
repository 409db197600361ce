// Importing a table's chosen columns: missing cells refused or skipped, text outputs as one
// output per class.
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "trelo/table/ConstantColumns.h"
#include "trelo/table/DataImport.h"
#include "trelo/table/MissingCells.h"

namespace trelo {

namespace {

DataTable table(const std::string& text, const std::string& name = "d.csv")
{
    const TableResult result = readTable(text, name);
    EXPECT_TRUE(result.ok()) << result.error;
    return result.table;
}

ImportedData imported(const std::string& text, const ImportChoice& choice,
                      const std::optional<DataTable>& rows = std::nullopt)
{
    Random random;
    random.setSeedSource([] { return 5u; });
    return importData(table(text), choice, random, rows);
}

TEST(TreloMissingCells, EmptyNaAndNanInAnyCase)
{
    for (const char* cell : {"", "  ", "NA", "na", " nA ", "NaN", "nan", "NAN"})
        EXPECT_TRUE(isMissingCell(cell)) << "'" << cell << "'";
    for (const char* cell : {"0", "N", "NAN1", "n/a", "-", "none"})
        EXPECT_FALSE(isMissingCell(cell)) << "'" << cell << "'";
}

// A missing cell in a chosen column refuses the import by line and column; with skipMissing its
// row is left out and counted. Columns not chosen may hold anything.
TEST(TreloImport, MissingCellsAreRefusedOrSkipped)
{
    const std::string text = "x,y,note,t\n1,2,,3\n4,NA,ok,5\n6,7,,nan\n8,9,,10\n";
    ImportChoice choice{"x,y", "t", EstimateRows::None, 0};
    EXPECT_EQ(imported(text, choice).error,
              "d.csv line 3, column 'y': missing ('NA'); to leave such rows out, tick \"Skip "
              "rows with missing cells\" (--skip-missing)");
    choice.skipMissing = true;
    const ImportedData skipped = imported(text, choice);
    ASSERT_TRUE(skipped.ok()) << skipped.error;
    EXPECT_EQ(skipped.samples.lines, (std::vector<std::string>{"1,2,3", "8,9,10"}));
    EXPECT_EQ(skipped.skippedRows, 2U);

    // Rows to estimate from a second file are skipped the same way, inputs and known outputs.
    choice.rows = EstimateRows::File;
    const ImportedData both =
        imported(text, choice, table("t,y,x\n1,2,3\nNA,4,5\n6,,7\n", "r.csv"));
    ASSERT_TRUE(both.ok()) << both.error;
    EXPECT_EQ(both.estimates.lines, (std::vector<std::string>{"3,2"}));
    EXPECT_EQ(both.known.outputs, (ValueRows{{1}}));
    EXPECT_EQ(both.skippedRows, 4U);
    choice.skipMissing = false;
    EXPECT_EQ(
        imported("x,y,t\n1,2,3\n4,5,6\n", choice, table("x,y,t\n1,2,3\n1,2,\n", "r.csv")).error,
        "r.csv line 3, column 't': missing (''); to leave such rows out, tick \"Skip rows "
        "with missing cells\" (--skip-missing)");
}

// A text output column becomes one output per class, in the order the classes first appear,
// named after them; held-out and second-file rows know their class the same way.
TEST(TreloImport, TextOutputsBecomeOneOutputPerClass)
{
    const std::string text = "a,b,kind,w\n1,2,setosa,7\n3,4, virginica ,8\n5,6,setosa,9\n"
                             "7,8,versicolor,10\n";
    const ImportedData one = imported(text, {"a-b", "kind,w", EstimateRows::None, 0});
    ASSERT_TRUE(one.ok()) << one.error;
    EXPECT_EQ(one.outputNames,
              (std::vector<std::string>{"setosa", "virginica", "versicolor", "w"}));
    EXPECT_EQ(one.samples.lines, (std::vector<std::string>{"1,2,1,0,0,7", "3,4,0,1,0,8",
                                                           "5,6,1,0,0,9", "7,8,0,0,1,10"}));
    EXPECT_EQ(one.samples.values[3], (std::vector<Extended>{7, 8, 0, 0, 1, 10}));

    const ImportedData held = imported(text + "9,1,virginica,11\n11,1,versicolor,12\n",
                                       {"1-2", "3", EstimateRows::HeldOut, 0.34L});
    ASSERT_TRUE(held.ok()) << held.error;
    ASSERT_EQ(held.known.outputs.size(), 2U);
    for (std::size_t r = 0; r < held.known.outputs.size(); ++r) {
        const Extended a = held.known.inputs[r][0];
        const std::vector<Extended> expected =
            a == 1 || a == 5 ? std::vector<Extended>{1, 0, 0}
                             : (a == 3 || a == 9 ? std::vector<Extended>{0, 1, 0}
                                                 : std::vector<Extended>{0, 0, 1});
        EXPECT_EQ(held.known.outputs[r], expected) << double(a);
    }

    const ImportChoice file{"a,b", "kind", EstimateRows::File, 0};
    const ImportedData rows = imported(text, file, table("b,a,kind\n1,2,versicolor\n", "r.csv"));
    ASSERT_TRUE(rows.ok()) << rows.error;
    EXPECT_EQ(rows.known.outputs, (ValueRows{{0, 0, 1}}));
    EXPECT_EQ(imported(text, file, table("b,a,kind\n1,2,setosa\n3,4,iris\n", "r.csv")).error,
              "r.csv line 3, column 'kind': 'iris' is not a class of the data");
    // A column whose first cell is a number holds numbers: a text cell below it is refused.
    EXPECT_EQ(imported("a,t\n1,2\n3,x\n", {"1", "2", EstimateRows::None, 0}).error,
              "d.csv line 3, column 't': 'x' is not a number");
}

// Import of files: both are read from the line after the lines skipped.
TEST(TreloImport, FilesAreReadAfterTheSkippedLines)
{
    TempFolder folder;
    const std::string data = folder.write("d.csv", "2,2\nx,y,c\n1,2,b\n3,4,m\n");
    const std::string rows = folder.write("r.csv", "1,2\nx,y,c\n5,6,m\n");
    Random random;
    ImportChoice choice{"x,y", "c", EstimateRows::File, 0};
    EXPECT_EQ(importFiles(data, choice, random, rows).error,
              "d.csv line 2: the row has 3 cells, the first row 2; to skip line 1, start at line 2 "
              "(--skip-lines 1)");
    choice.skipLines = 1;
    const ImportedData result = importFiles(data, choice, random, rows);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.samples.lines, (std::vector<std::string>{"1,2,1,0", "3,4,0,1"}));
    EXPECT_EQ(result.estimates.lines, (std::vector<std::string>{"5,6"}));
    EXPECT_EQ(result.known.outputs, (ValueRows{{0, 1}}));
}

// A text output column holds classes only when it reads as classes: numbers written with
// thousands separators are refused with the hint, and so is a column of more classes than
// MaxClasses in fewer than twice as many rows, before any row is encoded.
TEST(TreloImport, TextOutputsThatAreNoClassesAreRefused)
{
    std::string prices = "a,b,price\n";
    std::string labels = "a,b,label\n";
    for (int r = 0; r < 30; ++r)
        prices += std::to_string(r) + "," + std::to_string(r % 4) + ",\"" +
                  std::to_string(1 + r % 3) + "," + std::to_string(100 + r) + ".50\"\n";
    for (int r = 0; r < 4000; ++r)
        labels += std::to_string(r) + "," + std::to_string(r % 7) + ",L" + std::to_string(r) + "\n";
    const ImportChoice choice{"a,b", "3", EstimateRows::None, 0};
    EXPECT_EQ(imported(prices, choice).error,
              "d.csv line 2, column 'price': '1,100.50' is not a number; without its thousands "
              "separators it reads 1100.50: write the numbers without them");
    // A column of numbers with such a cell below is refused with the same hint.
    EXPECT_EQ(imported("a,b,price\n1,2,3\n2,3,\"1,353.50\"\n", choice).error,
              "d.csv line 3, column 'price': '1,353.50' is not a number; without its thousands "
              "separators it reads 1353.50: write the numbers without them");
    // A class name among the numbers makes it a column of classes.
    EXPECT_TRUE(imported("a,b,c\n1,2,\"1,353\"\n2,3,other\n", choice).ok());
    EXPECT_EQ(imported(labels, choice).error,
              "d.csv, column 3 'label': 4,000 classes in 4,000 rows: is this a number column? (a "
              "text output becomes one output per class)");

    // MaxClasses classes, or as many as half the rows, are classes.
    const auto classes = [](int count, int rows) {
        std::string text = "a,label\n";
        for (int r = 0; r < rows; ++r)
            text += std::to_string(r) + ",c" + std::to_string(r % count) + "\n";
        return text;
    };
    const ImportChoice one{"1", "2", EstimateRows::None, 0};
    EXPECT_EQ(imported(classes(100, 100), one).outputNames.size(), 100U);
    EXPECT_EQ(imported(classes(101, 202), one).outputNames.size(), 101U);
    EXPECT_EQ(imported(classes(101, 201), one).error,
              "d.csv, column 2 'label': 101 classes in 201 rows: is this a number column? (a "
              "text output becomes one output per class)");
}

// An output of one value, or of one class, in the rows to train has no range: the import is
// refused naming the file's column by number and name, not the place among the chosen columns.
TEST(TreloImport, OutputsOfOneValueAreRefusedByTheFilesColumn)
{
    const std::string text = "id,x,note,y,kind\n1,2,a,5,s\n2,3,b,5,s\n3,1,c,5,s\n4,4,d,5,s\n";
    struct Case {
        ImportChoice choice;
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{"x", "y"}, text, "d.csv, column 4 'y': one value only (5); an output needs two"},
        {{"1-2", "kind"},
         text,
         "d.csv, column 5 'kind': one class only ('s'); an output needs two"},
        {{"1", "2,4"}, text, "d.csv, column 4 'y': one value only (5); an output needs two"},
        {{"x", "1"},
         "id,x\n1,2\n1,3\n",
         "d.csv, column 1 'id': one value only (1); an output "
         "needs two"},
        {{"1", "2"},
         "1,2.5\n2,2.5\n",
         "d.csv, column 2: one value only (2.5); an output needs two"},
        // Held-out rows are not trained on: a split that leaves one value is refused too.
        {{"1", "2", EstimateRows::HeldOut, 0.5L},
         "x,y\n1,1\n2,2\n",
         "d.csv, column 2 'y': one value only (2) in the rows to train; an output needs two"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(imported(c.text, c.choice).error, c.error) << c.text;
    // A class only in the rows held out cannot be learnt.
    std::string rare = "x,kind\n";
    for (int r = 0; r < 10; ++r)
        rare += std::to_string(r) + "," + (r == 0 ? "rare" : r % 2 ? "odd" : "even") + "\n";
    std::size_t refused = 0;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        Random random;
        random.setSeedSource([seed] { return seed; });
        const ImportedData result =
            importData(table(rare), {"1", "2", EstimateRows::HeldOut, 0.3L}, random);
        const bool rareHeld =
            std::any_of(result.known.inputs.begin(), result.known.inputs.end(),
                        [](const std::vector<Extended>& row) { return row[0] == 0; });
        if (result.ok()) {
            EXPECT_FALSE(rareHeld) << seed;
            continue;
        }
        ++refused;
        EXPECT_EQ(result.error, "d.csv, column 2 'kind': class 'rare' is in no row to train "
                                "(only in the rows held out or set aside)");
    }
    EXPECT_GT(refused, 0U);
}

// An input of one value in the rows to train carries no information: it is kept, so the network
// has an input for every chosen column, and a note names it by the file's column.
TEST(TreloImport, InputsOfOneValueAreKeptWithANote)
{
    const std::string text = "p0,p1,p2,p3,digit\n0,3,7,1,a\n0,4,7,2,b\n0,5,7,2,a\n0,6,7,1,b\n";
    const ImportedData digits = imported(text, {"1-4", "digit", EstimateRows::None, 0});
    ASSERT_TRUE(digits.ok()) << digits.error;
    EXPECT_EQ(digits.inputNames.size(), 4U);
    EXPECT_EQ(digits.samples.values[1], (std::vector<Extended>{0, 4, 7, 2, 0, 1}));
    EXPECT_EQ(digits.constantNote,
              "d.csv: column 1 'p0', column 3 'p2' hold one value only; they carry no "
              "information and are kept as inputs of a fixed value");
    EXPECT_EQ(imported(text, {"p1,p2", "digit", EstimateRows::None, 0}).constantNote,
              "d.csv: column 3 'p2' holds one value only; it carries no information and is kept "
              "as an input of a fixed value");
    EXPECT_EQ(imported(text, {"p1,p3", "digit", EstimateRows::None, 0}).constantNote, "");
    // One value in the rows left to train, not in the table.
    const ValueRows samples = {{1, 2, 0}, {1, 3, 1}};
    EXPECT_EQ(constantInputNote(table(text), {3, 1}, samples, true),
              "d.csv: column 4 'p3' holds one value only in the rows to train; it carries no "
              "information and is kept as an input of a fixed value");
}

// A table of no rows says so, with the line it was read after, for both files; a table whose
// header is a count line says how to skip it, whatever the refusal.
TEST(TreloImport, NoRowsAndCountLinesAreNamed)
{
    TempFolder folder;
    const std::string good = folder.write("g.csv", "x,y\n1,2\n3,4\n");
    struct Case {
        std::string text;
        std::size_t skipLines;
        std::string error;
        std::string inputs = "x", outputs = "y";
    };
    const std::vector<Case> cases = {
        {"", 0, "f.csv: the file holds no rows"},
        {"\n  \n", 0, "f.csv: the file holds no rows"},
        {"x,y\n1,2\n", 2, "f.csv: the file holds no rows after line 2"},
        {"x,y\n1,2\n", 7, "f.csv: the file holds no rows after line 7"},
        {"x,y\n", 0, "f.csv: the file holds no rows below its header (line 1)"},
        {"note\nx,y\n\n", 1, "f.csv: the file holds no rows below its header (line 2)"},
        {"506,13,,\nx,y,z,w\n1,2,3,4\n", 0,
         "f.csv line 2, column '506': 'x' is not a number; to skip line 1, start at line 2 "
         "(--skip-lines 1)",
         "1", "2"},
        {"title\n506,,\nx,y,z\n1,2,3\n", 1,
         "f.csv: no column 'x' (columns 1-3); to skip line 2, start at line 3 (--skip-lines 2)"},
    };
    for (const Case& c : cases) {
        ImportChoice choice{c.inputs, c.outputs, EstimateRows::None, 0};
        choice.skipLines = c.skipLines;
        Random random;
        const std::string file = folder.write("f.csv", c.text);
        EXPECT_EQ(importFiles(file, choice, random, std::nullopt).error, c.error) << c.text;
    }
    // A second file of no rows is refused the same way.
    ImportChoice choice{"x", "y", EstimateRows::File, 0};
    Random random;
    EXPECT_EQ(importFiles(good, choice, random, folder.write("r.csv", "x,y\n")).error,
              "r.csv: the file holds no rows below its header (line 1)");
    EXPECT_EQ(importFiles(good, choice, random, folder.write("r.csv", "")).error,
              "r.csv: the file holds no rows");
}

// A second file's columns are found by name: a name that two of its columns bear is refused.
TEST(TreloImport, AmbiguousNamesInTheSecondFileAreRefused)
{
    const std::string text = "x,y\n1,2\n3,4\n";
    const ImportChoice file{"x", "y", EstimateRows::File, 0};
    EXPECT_EQ(imported(text, file, table("x,z,x\n1,2,3\n", "r.csv")).error,
              "r.csv: column name 'x' is ambiguous: columns 1 and 3 bear it");
    EXPECT_EQ(imported(text, file, table("y,x,y\n1,2,3\n", "r.csv")).error,
              "r.csv: column name 'y' is ambiguous: columns 1 and 3 bear it");
    EXPECT_TRUE(imported(text, file, table("z,x,z\n1,2,3\n", "r.csv")).ok());
}

}  // namespace

}  // namespace trelo
