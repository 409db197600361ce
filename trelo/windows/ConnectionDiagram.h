#pragma once
// The geometry of the connection diagram: one column of circles per layer, every node joined to
// every node of the next layer. Plain data, drawn by TDraw.
#include <string>
#include <vector>

#include "platform/Elements.h"

namespace trelo {

struct LayerCounts {
    int input = 0;
    int hidden = 0;
    int output = 0;
};

// Reads the three node counts from their fields, in this order; with bias nodes the input and
// the hidden layer each get one more node. ConversionError for a field that is not an integer.
LayerCounts readLayerCounts(const Field& inputs, const Field& hidden, const Field& outputs,
                            const CheckBox& useBias);

// The network's tables hold at most 30 nodes per layer, bias nodes included; larger counts are
// not drawn (they would only make a window of unbounded size and lines beyond count).
inline constexpr int MaxDrawnNodes = 30;
bool fitsNetwork(const LayerCounts& counts);

struct Circle {
    int x;  // top-left corner of the 30 x 30 bounding box
    int y;
};

struct Segment {
    int x1, y1, x2, y2;
};

struct Caption {
    int x, y;  // top-left corner of the text
    std::string text;
};

struct ConnectionDiagram {
    static constexpr int CircleSize = 30;
    static constexpr int CirclePen = 2;
    static constexpr int LinePen = 1;

    int width = 0;  // of the window
    int height = 0;
    std::vector<Caption> captions;
    std::vector<Circle> circles;  // input layer, then hidden, then output
    std::vector<Segment> lines;  // input-to-hidden, then hidden-to-output
};

ConnectionDiagram connectionDiagram(const LayerCounts& counts);

}  // namespace trelo
