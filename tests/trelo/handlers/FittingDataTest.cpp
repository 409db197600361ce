/*
 * Covers three steps of the fitting graph. loadDataSet turns text lines into x and y columns,
 * fittingPlot turns a validation set and an estimated set into plotted points for the X-Y and Y-Y
 * graphs, and FittingGraph reads both sets through a file-choosing callback, a results memo and
 * four column fields. Failures are checked by their PlatformError text, which names the source and
 * its line or the column field. A FittingGraph keeps the validation data it loaded between draws,
 * so the order of the draws inside a test matters.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Errors.h"
#include "shared/Logic/MemoryElements.h"
#include "tests/support/TempFolder.h"
#include "trelo/handlers/FittingData.h"

namespace trelo {

namespace {

// Builds a vector from a brace list so EXPECT_EQ can compare it with a plot's point vectors.
std::vector<Point> points(std::initializer_list<Point> list)
{
    return list;
}

// Loads `lines` from the source "valid.txt" with the given column fields.
DataSet load(const std::vector<std::string>& lines, const Field& cx, const Field& cy)
{
    // The file name starts every line error, and the two labels start every column-field error, as
    // the failure cases below expect.
    return loadDataSet("valid.txt", lines, {cx, "Column for X"}, {cy, "Column for Y"});
}

TEST(LoadDataSet, SplitsByCommaBlankOrTabAndStopsAtTrailingEmptyLines)
{
    MemoryField cx("1"), cy("2");
    // Five lines give three rows: the two trailing empty lines end the data instead of failing,
    // and "-1.5E-3" shows exponents are read.
    const auto data = load({"0.5, 0.25", "1 2", "3\t-1.5E-3", "", ""}, cx, cy);
    ASSERT_EQ(data.count(), 3);
    EXPECT_EQ(data.x, (std::vector<Extended>{0.5L, 1.0L, 3.0L}));
    EXPECT_EQ(data.y, (std::vector<Extended>{0.25L, 2.0L, -1.5E-3L}));
}

TEST(LoadDataSet, LimitsColumnsToTheFieldsOfEachRow)
{
    // Column 0 takes each row's first field and column 9 its last, so "1,2,3" gives x 1 and y 3,
    // and the shorter "4,5" gives x 4 and y 5.
    MemoryField cx("0"), cy("9");
    const auto data = load({"1,2,3", "4,5"}, cx, cy);
    EXPECT_EQ(data.x, (std::vector<Extended>{1.0L, 4.0L}));
    EXPECT_EQ(data.y, (std::vector<Extended>{3.0L, 5.0L}));

    // a thousands separator splits the value into two fields and shifts the later columns
    MemoryField three("3");
    // The row splits into the fields 7, 1, 234.5 and 9, so column 3 reads 234.5 rather than
    // 1234.5.
    EXPECT_EQ(load({"7,1,234.5,9"}, three, three).y.front(), 234.5L);
}

TEST(LoadDataSet, FailuresNameTheSourceLineOrColumnField)
{
    struct Case {
        std::vector<std::string> lines;
        const char* columnX;
        std::string message;
    };
    // The message for an empty line that is followed by another row; only empty lines after the
    // last row are dropped.
    const std::string blank = " has no values; empty lines may only follow the last row";
    for (const Case& c : {
             // A line of blanks counts as having no values even as the last line, unlike a truly
             // empty one.
             Case{{"1,2", "", "3,4"}, "1", "valid.txt line 2" + blank},
             Case{{"1,2", "   "}, "1", "valid.txt line 2" + blank},
             Case{{"1,abc"}, "1", "valid.txt line 1: 'abc' is not a valid floating point value"},
             Case{{"1,2"}, "x", "Column for X: 'x' is not a valid integer value"},
             Case{{""}, "x", ""},  // no rows: the columns are never read
         }) {
        MemoryField cx(c.columnX), cy("2");
        try {
            // When nothing throws, the case must expect no message and the set must be empty.
            EXPECT_EQ(load(c.lines, cx, cy).count(), 0) << c.message;
            EXPECT_EQ(c.message, "");
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.what(), c.message);
            // Only the empty-line failures, whose messages end in "row", are ListIndexError; the
            // conversion failures are other PlatformError types.
            EXPECT_EQ(dynamic_cast<const ListIndexError*>(&error) != nullptr,
                      c.message.ends_with("row"));
        }
    }
}

DataSet dataSet(std::vector<Extended> x, std::vector<Extended> y)
{
    return {std::move(x), std::move(y)};
}

TEST(FittingPlot, XYSortsTheValidationLineByX)
{
    // The first data set is the validation set: its points are sorted by x, while the estimated
    // set's points keep their row order.
    const auto plot =
        fittingPlot(GraphKind::XY, dataSet({3, 1, 2}, {30, 10, 20}), dataSet({5, 4}, {50, 40}));
    EXPECT_EQ(plot.correct, points({{1, 10}, {2, 20}, {3, 30}}));
    EXPECT_EQ(plot.estimated, points({{5, 50}, {4, 40}}));
}

// In the Y-Y graph each estimated point pairs the estimate (x) with the known value (y) of the
// same row, for the 8 rows both sets have. The "correct" diagonal runs from the smallest to the
// largest value over both sets: the estimate -4 on row 3 puts its start at (-4, -4).
TEST(FittingPlot, YYPlotsRowsBothSetsHaveAndSpansTheDiagonalOverAll)
{
    std::vector<Extended> validationY, estimatedY;
    for (int r = 1; r <= 10; ++r)
        validationY.push_back(r);
    for (int r = 1; r <= 8; ++r)
        estimatedY.push_back(r == 3 ? -4 : r + 0.5L);
    const DataSet validation = dataSet(validationY, validationY);
    const auto plot = fittingPlot(GraphKind::YY, validation, dataSet(estimatedY, estimatedY));
    EXPECT_EQ(plot.correct, points({{-4, -4}, {10, 10}}));
    ASSERT_EQ(plot.estimated.size(), 8u);
    EXPECT_EQ(plot.estimated[2], Point(-4, 3));
    EXPECT_EQ(validation.count(), 10);

    // With no estimated rows there is nothing to pair, so neither the points nor the diagonal are
    // drawn.
    const auto empty = fittingPlot(GraphKind::YY, validation, DataSet{});
    EXPECT_TRUE(empty.correct.empty());
    EXPECT_TRUE(empty.estimated.empty());
}

struct FittingGraphTest : testing::Test {
    TempFolder folder;
    // The validation file holds two rows. c1 and c2 pick the estimated data's X and Y columns and
    // v1 and v2 the validation data's, in that order in columns.
    std::string file = folder.write("trelo_validation.txt", std::string("0.5,0.25\n1.0,0.5\n"));
    MemoryField c1{"1"}, c2{"2"}, v1{"1"}, v2{"2"};
    FittingGraph::Columns columns{c1, c2, v1, v2};
    FittingGraph graph;
    MemoryMemo MemoResults{"Results"};

    // Loads the results memo; its caption "Results" names it in line errors.
    const Memo& rows(const std::vector<std::string>& lines)
    {
        MemoResults.setLines(lines);
        return MemoResults;
    }
};

TEST_F(FittingGraphTest, CancelledDialogKeepsTheValidationDataAndAFailedLoadChangesNothing)
{
    // A chosen file supplies the validation points, and the results memo supplies the estimated
    // ones; the empty last line is dropped.
    auto plot = graph.draw(
        GraphKind::XY, [&] { return std::optional(file); }, rows({"0.5,0.3", ""}), columns);
    EXPECT_EQ(plot.correct, points({{0.5L, 0.25L}, {1.0L, 0.5L}}));
    EXPECT_EQ(plot.estimated, points({{0.5L, 0.3L}}));

    // A cancelled dialog (nullopt) keeps the two validation points from the previous draw.
    plot = graph.draw(
        GraphKind::XY, [] { return std::nullopt; }, rows({"1,1"}), columns);
    EXPECT_EQ(plot.correct.size(), 2u);
    EXPECT_EQ(plot.estimated, points({{1, 1}}));

    // Overwrites the validation file so that its second line fails to convert. The message names
    // the file without its folder, and the earlier validation data survive the failed load.
    std::ofstream(file) << "2,2\n3,oops\n";
    try {
        graph.draw(
            GraphKind::XY, [&] { return std::optional(file); }, rows({}), columns);
        ADD_FAILURE();
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(),
                     "trelo_validation.txt line 2: 'oops' is not a valid floating point value");
    }
    EXPECT_EQ(graph.validation().count(), 2);
    EXPECT_EQ(graph.validation().y.front(), 0.25L);

    // A chosen path that does not exist is a FileError, not a conversion error.
    EXPECT_THROW(graph.draw(
                     GraphKind::XY, [] { return std::optional<std::string>("no/such/file.txt"); },
                     rows({}), columns),
                 FileError);
}

// The column fields and the results lines are named as the windows show them.
TEST_F(FittingGraphTest, NamesTheResultsAndTheColumnFields)
{
    // Returns the text of the error a draw throws, or an empty string when it succeeds.
    const auto failure = [&](std::optional<std::string> validation,
                             const std::vector<std::string>& results) {
        try {
            graph.draw(
                GraphKind::XY, [&] { return validation; }, rows(results), columns);
        } catch (const PlatformError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(failure(std::nullopt, {"1,1", "2 z"}),
              "Results line 2: 'z' is not a valid floating point value");
    // The estimated columns are read on every draw, even with the dialog cancelled.
    c2.setText("two");
    EXPECT_EQ(failure(std::nullopt, {"1,1"}),
              "Estimated Data, Column for Y: 'two' is not a valid integer value");
    c2.setText("2");
    // The validation columns are read only when a file is chosen, so this draw passes the file.
    v1.setText("one");
    EXPECT_EQ(failure(file, {}),
              "Validation Data, Column for X: 'one' is not a valid integer value");
}

// With an imported table the axes carry its columns' names, each on the axis its values lie
// along: the Y-Y graph puts the estimate across and the known value up. A column beyond the
// table is refused before any data set changes.
TEST_F(FittingGraphTest, TitlesFollowThePlottedColumnsOfTheTable)
{
    // With an imported table, the known lines supply the validation values when no file is chosen,
    // and the names title the axes.
    const std::vector<std::string> names{"temperature", "time", "yield"};
    const std::vector<std::string> known{"170,40,50.0", "180,45,60.0"};
    const Memo& results = rows({"170,40, 25.7", "180,45, 58.1"});
    const auto noFile = [] { return std::optional<std::string>(); };
    c2.setText("3");
    v2.setText("3");

    // Y column 3 for both sets: each point is (estimated yield, known yield), e.g. (25.7, 50.0)
    // for the first row.
    FittingPlot plot = graph.draw(GraphKind::YY, noFile, results, columns, known, names);
    EXPECT_EQ(plot.estimated, points({{25.7L, 50.0L}, {58.1L, 60.0L}}));
    EXPECT_EQ(plot.titleX, "estimated yield");
    EXPECT_EQ(plot.titleY, "known yield");

    plot = graph.draw(GraphKind::XY, noFile, results, columns, known, names);
    EXPECT_EQ(plot.estimated, points({{170, 25.7L}, {180, 58.1L}}));
    EXPECT_EQ(plot.titleX, "temperature");
    EXPECT_EQ(plot.titleY, "yield");

    // Each column outside 1..3 throws ListIndexError before any set changes, so the estimated y
    // stay those of the last good draw. The field is then set back.
    for (const auto& [field, text, message] :
         {std::tuple{&c2, "4",
                     "Estimated Data, Column for Y: no column 4; the imported table's "
                     "columns are 1 to 3"},
          std::tuple{&v2, "9",
                     "Validation Data, Column for Y: no column 9; the imported table's "
                     "columns are 1 to 3"},
          std::tuple{&c1, "0",
                     "Estimated Data, Column for X: no column 0; the imported table's "
                     "columns are 1 to 3"}}) {
        field->setText(text);
        try {
            graph.draw(GraphKind::XY, noFile, rows({"1,2,3"}), columns, known, names);
            ADD_FAILURE() << message;
        } catch (const ListIndexError& error) {
            EXPECT_STREQ(error.what(), message);
        }
        EXPECT_EQ(graph.estimated().y, (std::vector<Extended>{25.7L, 58.1L})) << message;
        field->setText(field == &c1 ? "1" : "3");
    }

    // Without names (no import) a column beyond a row takes its last field, untitled.
    c2.setText("4");
    // Without names, Y column 4 falls back to each row's last field, which again gives the yields,
    // and both titles are empty.
    plot =
        graph.draw(GraphKind::YY, noFile, rows({"170,40, 25.7", "180,45, 58.1"}), columns, known);
    EXPECT_EQ(plot.estimated, points({{25.7L, 50.0L}, {58.1L, 60.0L}}));
    EXPECT_EQ(plot.titleX, "");
    EXPECT_EQ(plot.titleY, "");
}

}  // namespace

}  // namespace trelo
