// Reading sample lines and lines to estimate from the memos.
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "tests/support/TreloWindow.h"

namespace trelo {

namespace {

// Two inputs and one output, bias nodes on; the samples memo holds `lines`.
struct Reader : TreloWindow {
    // Conditions are confirmed before the samples memo is filled, so each test's DataConfirm reads
    // its lines against two inputs and one output, with a bias column after the inputs.
    explicit Reader(const std::vector<std::string>& lines)
    {
        conditions("2", "1", "1", true);
        EXPECT_TRUE(training.CndtConfirm());
        w.elements().MemoLoadData.setLines(lines);
    }
};

TEST(TreloReader, CountsRowsAndNormalises)
{
    // The second line mixes blanks and a comma; the assertions below read it as 4, 5, 6, and the
    // extra 9 is left over. The trailing empty line is not a row.
    Reader t({"1,2,3", "4 5 6,9", ""});
    ASSERT_TRUE(t.training.DataConfirm());
    EXPECT_EQ(t.w.elements().EditNofData.text(), "2");
    EXPECT_EQ(t.engine.MaxX[1], 4);
    EXPECT_EQ(t.engine.MinX[2], 2);
    EXPECT_EQ(t.engine.MaxY[1], 6);
    // Each column maps from its min..max onto 0.1..0.9. Input 1 runs 1..4, so row 1's value 1
    // gives 0.1. Input 2 runs 2..5, so row 2's value 5 gives 0.9. The output runs 3..6, so row 2's
    // 6 also gives 0.9.
    EXPECT_NEAR(t.engine.SupvX[1][1], 0.1L, 1e-18L);
    EXPECT_NEAR(t.engine.SupvX[2][2], 0.9L, 1e-18L);
    EXPECT_EQ(t.engine.SupvX[1][3], 1);  // bias, never normalised
    EXPECT_NEAR(t.engine.SupvY[2][1], 0.9L, 1e-18L);
    EXPECT_TRUE(t.w.dialogs.messages.empty());
}

TEST(TreloReader, EmptyMemoReadsNothing)
{
    // A memo of one empty line confirms with zero rows rather than being refused.
    Reader t({""});
    EXPECT_TRUE(t.training.DataConfirm());
    EXPECT_EQ(t.w.elements().EditNofData.text(), "0");
}

TEST(TreloReader, ShortLineStopsBeforeNormalising)
{
    struct Case {
        std::vector<std::string> lines;
        const char* count;
        const char* message;
    };
    // An empty or blank-only line before the end stops the read, unlike a trailing empty line. The
    // count field then shows the number of that line, not the rows read before it.
    for (const Case& c :
         {Case{{"1,2,3", "", "4,5,6"}, "2", "Number of data is few at line 2 of Supervised Data"},
          Case{{"7,8,9", "1,2"}, "2", "Number of data is few at line 2 of Supervised Data"},
          Case{{"   "}, "1", "Number of data is few at line 1 of Supervised Data"}}) {
        Reader t(c.lines);
        EXPECT_FALSE(t.training.DataConfirm());
        EXPECT_EQ(t.w.elements().EditNofData.text(), c.count);
        EXPECT_EQ(t.w.dialogs.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(t.engine.SupvX.rows(), 0);  // nothing reaches the engine
    }
}

TEST(TreloReader, ItemThatIsNoNumberRaises)
{
    for (const auto& [line, item] :
         {std::pair{"1,,2,3", "''"}, std::pair{"1,2,x", "'x'"}, std::pair{"1;2,3,4", "'1;2'"}}) {
        Reader t({"0,0,0", line});
        try {
            // DataConfirm's result is discarded; only its throwing a ConversionError counts.
            static_cast<void>(t.training.DataConfirm());
            ADD_FAILURE() << line;
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.what(), "Supervised Data line 2: " + std::string(item) +
                                        " is not a valid floating point value");
        }
        EXPECT_EQ(t.engine.SupvX.rows(), 0);
    }
}

TEST(TreloReader, ConstantColumnIsNamedAndNothingIsNormalised)
{
    struct Case {
        std::vector<std::string> lines;
        const char* message;
    };
    for (const Case& c : {
             // Columns are numbered across inputs then outputs, so the constant output is column
             // 3. With one row every column is constant, and column 1 is the one named.
             Case{{"1,2,3", "4,2,6"},
                  "Column 2 of the supervised data has one value only; "
                  "ranges need two"},
             Case{{"1,2,3", "4,5,3"},
                  "Column 3 of the supervised data has one value only; "
                  "ranges need two"},
             Case{{"1,2,3"}, "Column 1 of the supervised data has one value only; ranges need two"},
         }) {
        Reader t(c.lines);
        EXPECT_FALSE(t.training.DataConfirm());
        EXPECT_EQ(t.w.dialogs.messages, std::vector<std::string>{c.message});
        // The rows were loaded but left raw: 1 is row 1's first input as written, not 0.1.
        EXPECT_EQ(t.engine.SupvX[1][1], 1);  // still on the raw scale
        EXPECT_EQ(t.engine.SupvY[1][1], 3);
    }
}

// Rows of every count reach the engine, each as wide as its columns.
TEST(TreloReader, ReadsRowsBeyondTheOldTables)
{
    // Row r holds r, r % 7 and r % 2, so input 1 spans 0..1000 and the output spans 0..1.
    constexpr int Rows = 1001;
    std::vector<std::string> lines;
    lines.reserve(Rows);
    for (int r = 0; r < Rows; ++r)
        lines.push_back(std::to_string(r) + "," + std::to_string(r % 7) + "," +
                        std::to_string(r % 2));
    Reader t(lines);
    ASSERT_TRUE(t.training.DataConfirm());
    EXPECT_TRUE(t.w.dialogs.messages.empty());
    EXPECT_EQ(t.w.elements().EditNofData.text(), "1001");
    EXPECT_EQ(t.engine.SupvX.rows(), Rows);
    EXPECT_EQ(t.engine.SupvX.columns(), 3);  // two inputs and the bias
    EXPECT_EQ(t.engine.SupvY.columns(), 1);
    // Row 1001 holds r = 1000, the top of input 1, hence 0.9. Row 1000 holds r = 999, which is
    // odd, so its output 1 maps to 0.9.
    EXPECT_NEAR(t.engine.SupvX[Rows][1], 0.9L, 1e-18L);  // 1000 tops the first input's range
    EXPECT_EQ(t.engine.SupvX[Rows][3], 1);
    EXPECT_NEAR(t.engine.SupvY[Rows - 1][1], 0.9L, 1e-18L);

    // 500 lies halfway through the supervised range 0..1000: 0.1 + 0.8 * 0.5 = 0.5.
    t.w.elements().MemoResults.setLines(std::vector<std::string>(Rows, "500 3"));
    ASSERT_TRUE(t.training.InptConfirm());
    EXPECT_EQ(t.w.elements().EditNofEstm.text(), "1001");
    EXPECT_EQ(t.engine.EstmX.rows(), Rows);
    EXPECT_NEAR(t.engine.EstmX[Rows][1], 0.5L, 1e-18L);
}

TEST(TreloReader, RowsToEstimateUseTheSupervisedRanges)
{
    // Input 1 spans 2..6, input 2 spans 0..10 and the output spans 1..3. These ranges then scale
    // the rows to estimate.
    Reader t({"2,0,1", "6,10,3"});
    ASSERT_TRUE(t.training.DataConfirm());
    t.w.elements().MemoResults.setLines({"8 5 0.5", "0,0", "1", ""});
    EXPECT_FALSE(t.training.InptConfirm());
    EXPECT_EQ(t.w.elements().EditNofEstm.text(), "3");
    EXPECT_EQ(t.w.dialogs.messages,
              std::vector<std::string>{"Number of data is few at line 3 of Results"});
    EXPECT_EQ(t.engine.EstmX.rows(), 0);  // nothing reaches the engine after the short line

    t.w.elements().MemoResults.setLines({"8 5 0.5", "0,0", ""});
    ASSERT_TRUE(t.training.InptConfirm());
    // The results are not clamped to 0.1..0.9. 8 gives 0.1 + 0.8 * (8 - 2) / 4 = 1.3, and 5 gives
    // 0.1 + 0.8 * 0.5 = 0.5; the third item 0.5 is beyond the two inputs. Row 2's 0 gives 0.1 +
    // 0.8 * (-0.5) = -0.3.
    EXPECT_NEAR(t.engine.EstmX[1][1], 1.3L, 1e-18L);
    EXPECT_NEAR(t.engine.EstmX[1][2], 0.5L, 1e-18L);
    EXPECT_NEAR(t.engine.EstmX[2][1], -0.3L, 1e-18L);
    EXPECT_EQ(t.engine.EstmX[2][3], 1);
}

}  // namespace

}  // namespace trelo
