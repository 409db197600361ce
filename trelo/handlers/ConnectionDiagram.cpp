#include "trelo/handlers/ConnectionDiagram.h"

#include <algorithm>
#include <cmath>

#include "trelo/handlers/NodeCounts.h"

namespace trelo {

namespace {

constexpr int Width = 600;
constexpr int LayerSpacing = 150;
constexpr int NodePitch = 50;
constexpr int Radius = ConnectionDiagram::CircleSize / 2;

// A layer of more than MostShown nodes is summarised: its first and last ShownAtEachEnd nodes,
// and between them a gap of two places that names the count.
constexpr int MostShown = 40;
constexpr int ShownAtEachEnd = 15;
constexpr int SummaryPlaces = 2 * ShownAtEachEnd + 2;

bool summarised(int n)
{
    return n > MostShown;
}

// Places a layer's column takes: one per node drawn, and the summary's gap.
int places(int n)
{
    return summarised(n) ? SummaryPlaces : std::max(n, 0);
}

// Top edge of place p (from 1) of a column of `count` places; the columns share one centre line.
int placeTop(int p, int count, int top)
{
    return top + NodePitch * (p - 1) - 25 * count;
}

// Top edges of the bounding boxes of the nodes drawn of a layer of n nodes.
std::vector<int> nodeTops(int n, int top)
{
    const int count = places(n);
    std::vector<int> tops;
    for (int p = 1; p <= count; ++p)
        if (!summarised(n) || p <= ShownAtEachEnd || p > ShownAtEachEnd + 2)
            tops.push_back(placeTop(p, count, top));
    return tops;
}

// The summary's caption in the gap of a summarised layer of n circles at column x; a bias node
// among them is named apart from the nodes the user counted.
void addSummary(std::vector<Caption>& captions, int n, bool bias, int x, int top)
{
    if (summarised(n))
        captions.push_back({x - 10, placeTop(ShownAtEachEnd + 1, SummaryPlaces, top) + 20,
                            "... " + std::to_string(bias ? n - 1 : n) + " nodes" +
                                (bias ? " + bias" : "") + " ..."});
}

void joinLayers(std::vector<Segment>& lines, int fromX, const std::vector<int>& from, int toX,
                const std::vector<int>& to)
{
    for (int a : from)
        for (int b : to)
            lines.push_back({fromX + ConnectionDiagram::CircleSize, a + Radius, toX, b + Radius});
}

}  // namespace

std::optional<LayerCounts> readLayerCounts(const Field& inputs, const Field& hidden,
                                           const Field& outputs, const CheckBox& useBias,
                                           UserDialogs& dialogs)
{
    const bool bias = useBias.checked();
    const auto input = readNodeCount(inputs, dialogs);
    if (!input)
        return std::nullopt;
    const auto hiddenCount = readNodeCount(hidden, dialogs);
    if (!hiddenCount)
        return std::nullopt;
    const auto output = readNodeCount(outputs, dialogs);
    if (!output)
        return std::nullopt;
    LayerCounts counts{*input, *hiddenCount, *output, bias};
    if (bias) {
        ++counts.input;
        ++counts.hidden;
    }
    return counts;
}

std::optional<LayerCounts> readLayerCounts(const DisplayElements& window, UserDialogs& dialogs)
{
    return readLayerCounts(window.EditNofIpNd, window.EditNofHdNd, window.EditNofOpNd,
                           window.CheckBox2, dialogs);
}

ConnectionDiagram connectionDiagram(const LayerCounts& counts)
{
    ConnectionDiagram diagram;
    diagram.width = Width;
    // The tallest column starts 50 pixels down, below the captions.
    const int tallest =
        std::max({places(counts.input), places(counts.hidden), places(counts.output)});
    diagram.height = NodePitch * (tallest + 3);
    const int cx = diagram.width / 2;
    const int top = static_cast<int>(std::lround(NodePitch * (tallest / 2.0 + 1)));

    const int inputX = cx - LayerSpacing;
    const int outputX = cx + LayerSpacing;
    diagram.captions = {
        {inputX, 10, "Input Layer"}, {cx, 10, "Hidden Layer"}, {outputX, 10, "Output Layer"}};

    addSummary(diagram.captions, counts.input, counts.bias, inputX, top);
    addSummary(diagram.captions, counts.hidden, counts.bias, cx, top);
    addSummary(diagram.captions, counts.output, false, outputX, top);

    const auto inputTops = nodeTops(counts.input, top);
    const auto hiddenTops = nodeTops(counts.hidden, top);
    const auto outputTops = nodeTops(counts.output, top);
    for (int y : inputTops)
        diagram.circles.push_back({inputX, y});
    for (int y : hiddenTops)
        diagram.circles.push_back({cx, y});
    for (int y : outputTops)
        diagram.circles.push_back({outputX, y});

    joinLayers(diagram.lines, inputX, inputTops, cx, hiddenTops);
    joinLayers(diagram.lines, cx, hiddenTops, outputX, outputTops);
    return diagram;
}

}  // namespace trelo
