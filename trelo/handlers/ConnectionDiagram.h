#pragma once
// The geometry of the connection diagram: one column of circles per layer, every node joined to
// every node of the next layer, the tallest column from the top. A layer of more than 40 nodes
// shows its first and last 15 with its count between them, its bias node counted apart ("... 40
// nodes + bias ..."). Plain data, drawn by TDraw.
#include <optional>
#include <string>
#include <vector>

#include "shared/Logic/Elements.h"
#include "trelo/handlers/DisplayElements.h"

namespace trelo {

// The circles of each layer; with `bias` the input and the hidden layer's counts include their
// bias node.
struct LayerCounts {
    int input = 0;
    int hidden = 0;
    int output = 0;
    bool bias = false;
};

// Reads the three node counts from their fields, in this order, as Train reads them: a
// ConversionError names a field that is not an integer, and a count Train refuses is refused with
// Train's message (nullopt). With bias nodes the input and the hidden layer each
// get one more node.
std::optional<LayerCounts> readLayerCounts(const Field& inputs, const Field& hidden,
                                           const Field& outputs, const CheckBox& useBias,
                                           UserDialogs& dialogs);
// The main window's node counts and bias nodes, read so.
std::optional<LayerCounts> readLayerCounts(const DisplayElements& window, UserDialogs& dialogs);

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
