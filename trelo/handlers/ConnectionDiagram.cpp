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

// Top edges of the bounding boxes of a layer's n nodes; the columns share one centre line.
std::vector<int> nodeTops(int n, int top)
{
    std::vector<int> tops;
    for (int i = 1; i <= n; ++i)
        tops.push_back(top + NodePitch * (i - 1) - 25 * n);
    return tops;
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
    const auto input = readNodeCount(inputs, Layer::Input, dialogs);
    if (!input)
        return std::nullopt;
    const auto hiddenCount = readNodeCount(hidden, Layer::Hidden, dialogs);
    if (!hiddenCount)
        return std::nullopt;
    const auto output = readNodeCount(outputs, Layer::Output, dialogs);
    if (!output)
        return std::nullopt;
    LayerCounts counts{*input, *hiddenCount, *output};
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
    diagram.height = NodePitch * (std::max({counts.input, counts.hidden, counts.output}) + 3);
    const int cx = diagram.width / 2;
    const int top = static_cast<int>(std::lround(NodePitch * (counts.hidden / 2.0 + 1)));

    const int inputX = cx - LayerSpacing;
    const int outputX = cx + LayerSpacing;
    diagram.captions = {
        {inputX, 10, "Input Layer"}, {cx, 10, "Hidden Layer"}, {outputX, 10, "Output Layer"}};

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
