// Network store, normalisation, forward pass and back-propagation.
#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "tests/support/TreloWindow.h"

namespace trelo {

namespace {

TEST(TreloEngine, ConfirmsShapeAndDrawsWeightsInOrder)
{
    TreloWindow t;
    // Two inputs, three hidden and one output confirm as 3, 4 and 1 nodes: the input and hidden
    // layers each gain one slot, while the output count stays as typed.
    t.conditions("2", "3", "1", true);
    ASSERT_TRUE(t.training.CndtConfirm());
    EXPECT_EQ(t.engine.NofIpNd, 3);
    EXPECT_EQ(t.engine.NofHdNd, 4);
    EXPECT_EQ(t.engine.NofOpNd, 1);

    // The draws run row by row through WghtIH and then down WghtHO's one column, 12 + 4 = 16
    // values after a single reseed, so the loops below must walk the tables in that same order to
    // match.
    t.engine.GnrtIniWght();
    EXPECT_EQ(t.reseeds, 1);
    Random expected;
    expected.setSeed(TestSeed);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(t.engine.WghtIH[i][j], expected.nextReal());
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(t.engine.WghtHO[j][1], expected.nextReal());
    // 16 values in all, nothing beyond
    EXPECT_EQ(t.engine.WghtIH.rows(), 3);
    EXPECT_EQ(t.engine.WghtIH.columns(), 4);
    EXPECT_EQ(t.engine.WghtHO.rows(), 4);
    EXPECT_EQ(t.engine.WghtHO.columns(), 1);
}

TEST(TreloEngine, ClearsOnlyTheSampleColumnsInUse)
{
    TreloWindow t;
    t.conditions("2", "1", "1", false);
    ASSERT_TRUE(t.training.CndtConfirm());
    // Tables longer and wider than the network needs, all filled with 7, show which cells
    // IntlzArrays clears: with 3 input slots and 1 output, columns 1 to 3 of SupvX and column 1 of
    // SupvY go to 0 in row 1 and row 250 alike, and column 4 keeps 7.
    t.engine.SupvX = TSmplTable(250, 4);
    t.engine.SupvY = TSmplTable(250, 4);
    for (int r = 1; r <= 250; ++r)
        for (int c = 1; c <= 4; ++c)
            t.engine.SupvX[r][c] = t.engine.SupvY[r][c] = 7;
    t.engine.IntlzArrays();
    EXPECT_EQ(t.engine.SupvX[250][3], 0);
    EXPECT_EQ(t.engine.SupvX[250][4], 7);
    EXPECT_EQ(t.engine.SupvY[1][1], 0);
    EXPECT_EQ(t.engine.SupvY[1][2], 7);
}

TEST(TreloEngine, RefusesNegativeNodeCountsOnly)
{
    struct Case {
        const char* inputs;
        const char* hidden;
        const char* outputs;
        const char* message;
    };
    // Each case is refused with exactly one dialog message, and the same range 0..2147483646 is
    // stated for all three layers, so 2147483647 is refused while 300, 400 and 31 pass below.
    for (const Case& c : {
             Case{"-1", "1", "1",
                  "Number of Nodes on Input Layer -1 is out of range 0..2147483646"},
             Case{"1", "-2", "1",
                  "Number of Nodes on Hidden Layer -2 is out of range 0..2147483646"},
             Case{"1", "1", "-1",
                  "Number of Nodes on Output Layer -1 is out of range 0..2147483646"},
             Case{"1", "1", "2147483647",
                  "Number of Nodes on Output Layer 2147483647 is out of range 0..2147483646"},
         }) {
        TreloWindow t;
        t.conditions(c.inputs, c.hidden, c.outputs, true);
        EXPECT_FALSE(t.training.CndtConfirm());
        EXPECT_EQ(t.w.dialogs.messages, std::vector<std::string>{c.message});
    }
    TreloWindow t;
    t.conditions("300", "400", "31", true);
    EXPECT_TRUE(t.training.CndtConfirm());
    // The 300 typed inputs confirm as 301, with the extra input slot of the first test.
    EXPECT_EQ(t.engine.NofIpNd, 301);
    // Text that is not a whole number is no range error: CndtConfirm throws ConversionError
    // instead of showing a message, and the cast discards its bool result inside the macro.
    t.conditions("1", "x", "1", true);
    EXPECT_THROW(static_cast<void>(t.training.CndtConfirm()), ConversionError);
}

TEST(TreloEngine, NormalisesThereAndBack)
{
    TSmplTable table(5, 2);
    table[1][1] = 2, table[2][1] = 4, table[3][1] = 6;
    table[1][2] = -1, table[2][2] = 3, table[3][2] = 1;
    TNodeRow Max{}, Min{};
    // Over rows 1 to 3, column 1 spans 2..6 and column 2 spans -1..3.
    TEngine::FindMaxMinX(table, 3, 2, Max, Min);
    EXPECT_EQ(Max[1], 6);
    EXPECT_EQ(Min[1], 2);
    EXPECT_EQ(Max[2], 3);
    EXPECT_EQ(Min[2], -1);

    TSmplTable mapped = table;
    mapped[4][1] = 8, mapped[5][1] = 0;
    // Only column 1 of rows 1 to 5 is mapped, by 0.1 + 0.8 (v - Min) / (Max - Min): 4 gives 0.1 +
    // 0.8 * 2 / 4 = 0.5, and rows 4 and 5, outside the measured range, land at 1.3 and -0.3 with
    // no clamping.
    TEngine::TransfRange(mapped, Max, Min, 5, 1);
    const Extended expected[] = {0.1L, 0.5L, 0.9L, 1.3L, -0.3L};
    for (int r = 1; r <= 5; ++r)
        EXPECT_NEAR(mapped[r][1], expected[r - 1], 1e-18L) << "row " << r;
    EXPECT_EQ(mapped[1][2], -1);  // column 2 not covered

    // RTransRange inverts the map for one row of one column, giving back 2, 4 and 6 within the
    // tolerance.
    for (int r = 1; r <= 3; ++r) {
        TNodeRow row(1);
        row[1] = mapped[r][1];
        TEngine::RTransRange(row, Max, Min, 1);
        EXPECT_NEAR(row[1], table[r][1], 1e-17L);
    }
    // With a row count of 0 the maxima and minima are still row 1's values, so column 2 reads -1
    // and column 1 reads 2.
    TNodeRow Max2{}, Min2{};
    TEngine::FindMaxMinX(table, 0, 2, Max2, Min2);  // row 1 even with no rows
    EXPECT_EQ(Max2[2], -1);
    EXPECT_EQ(Min2[1], 2);
}

// A column of one value carries no information: every value of it, the one it held or another
// in a row to estimate, reads 0; the column beside it is mapped as ever.
TEST(TreloEngine, ConstantColumnReadsZero)
{
    TSmplTable table(3, 2);
    table[1][1] = -1, table[2][1] = -1;
    table[1][2] = 2, table[2][2] = 4;
    TNodeRow Max{}, Min{};
    // Column 1's Max and Min are both -1, a range of zero; column 2 spans 2..4.
    TEngine::FindMaxMinX(table, 2, 2, Max, Min);
    // Row 3 is filled after the range is found: 7 differs from column 1's single value and still
    // reads 0, while 3 maps to 0.1 + 0.8 * (3 - 2) / 2 = 0.5.
    table[3][1] = 7, table[3][2] = 3;
    TEngine::TransfRange(table, Max, Min, 3, 2);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(table[r][1], 0) << "row " << r;
    EXPECT_NEAR(table[1][2], 0.1L, 1e-18L);
    EXPECT_NEAR(table[3][2], 0.5L, 1e-18L);
}

// Imported samples may keep an input of one value; an output of one value, and any column of
// one value in samples of the memo's own, has no range.
TEST(TreloEngine, DataConfirmKeepsConstantInputsOnlyWhenAsked)
{
    TreloWindow t;
    t.conditions("2", "2", "1", true);
    ASSERT_TRUE(t.training.CndtConfirm());
    // Two inputs and one output per row: the first input is 5 in every row, the second runs 1, 2,
    // 3 and the output 0, 1, 1.
    const ValueRows samples = {{5, 1, 0}, {5, 2, 1}, {5, 3, 1}};
    // Without the third argument the constant input is refused and its column, 1, is returned;
    // with it the samples are taken, the constant column stores 0 and the middle value 2 of 1..3
    // maps to 0.5.
    EXPECT_EQ(t.engine.DataConfirm(samples, 1), std::optional<int>(1));
    EXPECT_EQ(t.engine.DataConfirm(samples, 1, true), std::nullopt);
    EXPECT_EQ(t.engine.SupvX[2][1], 0);
    EXPECT_NEAR(t.engine.SupvX[2][2], 0.5L, 1e-18L);
    // An output of one value is refused even when constant inputs are allowed; the returned 3
    // counts columns across the inputs and then the outputs.
    EXPECT_EQ(t.engine.DataConfirm({{5, 1, 1}, {6, 2, 1}}, 1, true), std::optional<int>(3));
}

// One input, one hidden node, one output, bias nodes, every weight 0.5, x = 0.5, t = 0.9.
TEST(TreloEngine, WorkedExampleOfOneStep)
{
    TreloWindow t;
    t.conditions("1", "1", "1", true);
    ASSERT_TRUE(t.training.CndtConfirm());
    t.engine.Bias = 1;
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            t.engine.WghtIH[i][j] = t.engine.WghtHO[i][1] = 0.5L;
    TNodeRow x(2), h, o, target(1);
    x[1] = 0.5L, x[2] = 1;
    target[1] = 0.9L;
    // The hidden net input is 0.5 * 0.5 + 0.5 * 1 = 0.75, whose sigmoid is 0.679179; the output's
    // net input 0.5 * 0.679179 + 0.5 * 1 = 0.839590 gives 0.698379, and slot 2 of h holds the bias
    // node's 1.
    t.engine.NeuralCompt(x, h, o, 1, 0);
    EXPECT_NEAR(h[1], 0.679179L, 1e-6L);
    EXPECT_EQ(h[2], 1);
    EXPECT_NEAR(o[1], 0.698379L, 1e-6L);

    TWghtTable AccHO{}, AccIH{};
    // With rate 0.3 and no momentum the output error is d = (0.9 - 0.698379) * 0.698379 * 0.301621
    // = 0.0424706, and each output weight moves by 0.3 d h: 0.008654 from the hidden node and
    // 0.012741 from the bias node.
    t.engine.BackPropgtn(x, h, o, target, AccHO, AccIH, 0.3L, 0);
    EXPECT_NEAR(t.engine.WghtHO[1][1], 0.508654L, 1e-6L);
    EXPECT_NEAR(t.engine.WghtHO[2][1], 0.512741L, 1e-6L);
    EXPECT_NEAR(t.engine.WghtIH[1][1], 0.500706L, 1e-6L);
    EXPECT_NEAR(t.engine.WghtIH[2][1], 0.501412L, 1e-6L);
    // Column 2 of WghtIH leads into the hidden bias node, whose output is fixed at 1, so those
    // weights stay at 0.5.
    EXPECT_EQ(t.engine.WghtIH[1][2], 0.5L);
    EXPECT_EQ(t.engine.WghtIH[2][2], 0.5L);
    // The hidden error comes from the changed output weight (0.00462708 from the old one).
    EXPECT_NEAR((t.engine.WghtIH[1][1] - 0.5L) / (0.3L * 0.5L), 0.00470716L, 1e-8L);
    // The accumulated table records the step just taken, the new weight minus the old.
    EXPECT_NEAR(AccHO[1][1], t.engine.WghtHO[1][1] - 0.5L, 1e-18L);
}

TEST(TreloEngine, BiasWeightsStayWithoutBiasNodes)
{
    TreloWindow t;
    t.conditions("2", "2", "2", false);
    ASSERT_TRUE(t.training.CndtConfirm());
    // Bias is off, yet the tables keep the bias slot: row 3 of WghtIH and row 3 of WghtHO leave
    // the input and hidden slots, which then output 0.
    t.engine.GnrtIniWght();
    const TWghtTable IH = t.engine.WghtIH, HO = t.engine.WghtHO;
    TNodeRow x(3), h, o, target(2);
    x[1] = 0.2L, x[2] = 0.7L;  // x[3], the bias input, is 0
    target[1] = 0.9L, target[2] = 0.1L;
    TWghtTable AccHO{}, AccIH{};
    t.engine.NeuralCompt(x, h, o, 1, 0.5L);
    EXPECT_EQ(h[3], 0);
    // Each step is the rate times an error times the sending node's output, so weights leaving a
    // slot whose output is 0 keep their drawn values while those from hidden node 1 change.
    t.engine.BackPropgtn(x, h, o, target, AccHO, AccIH, 0.3L, 0);
    for (int j = 1; j <= 3; ++j)
        EXPECT_EQ(t.engine.WghtIH[3][j], IH[3][j]);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(t.engine.WghtHO[3][k], HO[3][k]);
        EXPECT_NE(t.engine.WghtHO[1][k], HO[1][k]);
    }
}

TEST(TreloEngine, OverflowingNodeFunctionIsRaised)
{
    TreloWindow t;
    t.conditions("1", "1", "1", false);
    ASSERT_TRUE(t.training.CndtConfirm());
    TNodeRow x(2), h, o;
    x[1] = 0.5L;
    // With 20000 as the last argument the node function overflows, and NeuralCompt throws
    // FloatOverflow rather than returning a saturated value.
    EXPECT_THROW(t.engine.NeuralCompt(x, h, o, 1, 20000), FloatOverflow);
    t.engine.NeuralCompt(x, h, o, 1, -20000);  // the other sign gives 1
    EXPECT_EQ(h[1], 1);
}

}  // namespace

}  // namespace trelo
