#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "shared/Logic/MemoryElements.h"
#include "trelo/handlers/ConnectionDiagram.h"

namespace trelo {

namespace {

std::vector<int> tops(const ConnectionDiagram& d, int x)
{
    std::vector<int> result;
    for (const auto& c : d.circles)
        if (c.x == x)
            result.push_back(c.y);
    return result;
}

struct DiagramCase {
    LayerCounts counts;
    int height;
    std::vector<int> inputTops, hiddenTops, outputTops;
    std::size_t lines;
};

class ConnectionDiagramCases : public testing::TestWithParam<DiagramCase> {};

TEST_P(ConnectionDiagramCases, PlacesEveryColumnOnOneCentreLine)
{
    const auto& c = GetParam();
    const auto d = connectionDiagram(c.counts);
    EXPECT_EQ(d.width, 600);
    EXPECT_EQ(d.height, c.height);
    EXPECT_EQ(tops(d, 150), c.inputTops);
    EXPECT_EQ(tops(d, 300), c.hiddenTops);
    EXPECT_EQ(tops(d, 450), c.outputTops);
    EXPECT_EQ(d.lines.size(), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ConnectionDiagramCases,
    testing::Values(
        // two inputs, three hidden, one output with bias nodes
        DiagramCase{{3, 4, 1}, 350, {75, 125, 175}, {50, 100, 150, 200}, {125}, 16},
        DiagramCase{{2, 3, 1}, 300, {75, 125}, {50, 100, 150}, {100}, 9},
        // the tallest column starts at the top, whichever layer it is
        DiagramCase{{10, 2, 1},
                    650,
                    {50, 100, 150, 200, 250, 300, 350, 400, 450, 500},
                    {250, 300},
                    {275},
                    22},
        DiagramCase{{1, 2, 4}, 350, {125}, {100, 150}, {50, 100, 150, 200}, 10},
        // a layer of more than 40 nodes: its first and last 15, a gap of
        // two places between them; the others as they are
        DiagramCase{{300, 3, 2},
                    1750,
                    {50,   100,  150,  200,  250,  300,  350,  400,  450,  500,
                     550,  600,  650,  700,  750,  900,  950,  1000, 1050, 1100,
                     1150, 1200, 1250, 1300, 1350, 1400, 1450, 1500, 1550, 1600},
                    {775, 825, 875},
                    {800, 850},
                    30 * 3 + 3 * 2},
        // empty layers draw nothing; the height follows the largest count
        DiagramCase{{0, 0, 0}, 150, {}, {}, {}, 0},
        DiagramCase{{-2, 2, -1}, 250, {}, {50, 100}, {}, 0}));

// The gap of a summarised layer names its count; a layer of 40 nodes draws them all.
TEST(ConnectionDiagram, SummaryNamesTheCountInTheGap)
{
    const auto d = connectionDiagram({3, 500, 40});
    ASSERT_EQ(d.captions.size(), 4u);
    EXPECT_EQ(d.captions[3].text, "... 500 nodes ...");
    EXPECT_EQ(d.captions[3].x, 290);
    EXPECT_EQ(d.captions[3].y, 1020);  // between the hidden layer's 15th and 16th circles
    ASSERT_EQ(tops(d, 300).size(), 30u);
    EXPECT_EQ(tops(d, 300)[14], 950);
    EXPECT_EQ(tops(d, 300)[15], 1100);
    EXPECT_EQ(tops(d, 450).size(), 40u);
    EXPECT_EQ(d.height, 50 * 43);
    EXPECT_EQ(d.lines.size(), 3u * 30 + 30 * 40);
}

TEST(ConnectionDiagram, LinesRunFromRightEdgeToLeftEdgeAtCentreHeight)
{
    const auto d = connectionDiagram({3, 4, 1});
    ASSERT_EQ(d.lines.size(), 16u);
    // input node 1 to hidden nodes 1..4, in that order
    EXPECT_EQ(d.lines[0].x1, 180);
    EXPECT_EQ(d.lines[0].y1, 90);
    EXPECT_EQ(d.lines[0].x2, 300);
    EXPECT_EQ(d.lines[0].y2, 65);
    EXPECT_EQ(d.lines[3].y2, 215);
    // hidden node 4 to the output node
    const auto& last = d.lines.back();
    EXPECT_EQ(last.x1, 330);
    EXPECT_EQ(last.y1, 215);
    EXPECT_EQ(last.x2, 450);
    EXPECT_EQ(last.y2, 140);
    ASSERT_EQ(d.captions.size(), 3u);
    EXPECT_EQ(d.captions[1].text, "Hidden Layer");
    EXPECT_EQ(d.captions[2].x, 450);
    EXPECT_EQ(d.captions[2].y, 10);
}

// The node count fields, captioned as the main window captions them.
struct CountFields {
    MemoryField inputs, hidden, outputs;
    CountFields(const char* i, const char* h, const char* o)
        : inputs(i, "Number of Nodes\ron Input Layer"),
          hidden(h, "Number of Nodes\ron Hidden Layer"),
          outputs(o, "Number of Nodes\ron Output Layer")
    {}
};

TEST(ConnectionDiagram, ReadsCountsAndAddsBiasNodes)
{
    CountFields f("2", "3", "1");
    MemoryField &inputs = f.inputs, &hidden = f.hidden, &outputs = f.outputs;
    MemoryCheckBox bias;
    ScriptedDialogs dialogs;
    const auto plain = readLayerCounts(inputs, hidden, outputs, bias, dialogs);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->input, 2);
    EXPECT_EQ(plain->hidden, 3);
    EXPECT_EQ(plain->output, 1);
    bias.setChecked(true);
    const auto biased = readLayerCounts(inputs, hidden, outputs, bias, dialogs);
    ASSERT_TRUE(biased);
    EXPECT_EQ(biased->input, 3);
    EXPECT_EQ(biased->hidden, 4);
    EXPECT_EQ(biased->output, 1);
    EXPECT_TRUE(dialogs.messages.empty());

    hidden.setText("3.5");
    try {
        readLayerCounts(inputs, hidden, outputs, bias, dialogs);
        ADD_FAILURE();
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(),
                     "Number of Nodes on Hidden Layer: '3.5' is not a valid integer value");
    }
}

// The limits are Train's, whatever the bias nodes add, and so are the messages.
TEST(ConnectionDiagram, RefusesTheCountsTrainRefuses)
{
    struct Case {
        const char *inputs, *hidden, *outputs;
        const char* message;
    };
    for (const Case& c : {
             Case{"-1", "1", "1",
                  "Number of Nodes on Input Layer -1 is out of range 0..2147483646"},
             Case{"1", "-1", "1",
                  "Number of Nodes on Hidden Layer -1 is out of range 0..2147483646"},
             Case{"1", "1", "2147483647",
                  "Number of Nodes on Output Layer 2147483647 is out of range 0..2147483646"},
         }) {
        CountFields f(c.inputs, c.hidden, c.outputs);
        MemoryCheckBox bias;
        ScriptedDialogs dialogs;
        EXPECT_EQ(readLayerCounts(f.inputs, f.hidden, f.outputs, bias, dialogs), std::nullopt);
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message});
    }
    MemoryField largest("29"), outputs("30");
    MemoryCheckBox bias;
    bias.setChecked(true);
    ScriptedDialogs dialogs;
    const auto counts = readLayerCounts(largest, largest, outputs, bias, dialogs);
    ASSERT_TRUE(counts);
    EXPECT_EQ(connectionDiagram(*counts).height, 50 * 33);
}

// A 30-40-2 network with bias nodes: the hidden layer's 41 circles are summarised, and the gap
// names the 40 hidden nodes the user asked for and the bias node apart.
TEST(ConnectionDiagram, SummaryCountsTheBiasNodeApart)
{
    CountFields f("30", "40", "2");
    MemoryCheckBox bias;
    bias.setChecked(true);
    ScriptedDialogs dialogs;
    const auto counts = readLayerCounts(f.inputs, f.hidden, f.outputs, bias, dialogs);
    ASSERT_TRUE(counts);
    const auto d = connectionDiagram(*counts);
    ASSERT_EQ(d.captions.size(), 4u);
    EXPECT_EQ(d.captions[3].text, "... 40 nodes + bias ...");
    EXPECT_EQ(d.captions[3].x, 290);
    EXPECT_EQ(d.circles.size(), 31u + 30 + 2);  // the inputs, bias included, all drawn
}

}  // namespace

}  // namespace trelo
