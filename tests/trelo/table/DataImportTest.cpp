// Importing a table's chosen columns: missing cells refused or skipped, text outputs as one
// output per class.
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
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
    EXPECT_EQ(imported("x,y,t\n1,2,3\n4,5,6\n", choice, table("x,y,t\n1,2,3\n1,2,\n", "r.csv"))
                  .error,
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

    const ImportedData held =
        imported(text + "9,1,virginica,11\n11,1,versicolor,12\n",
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

}  // namespace

}  // namespace trelo
