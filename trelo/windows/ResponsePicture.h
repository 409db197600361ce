#pragma once
// Graph > Response's picture: one small plot per input of the estimate as that input sweeps its
// range (the current point as a line), and the map over two inputs as a coloured grid with its
// colour bar, greyed where the nearest training row lies farther than the region's distance,
// with the training rows as black dots, the held-out rows as white squares, the current point as
// a magenta cross and the best setting as a green disc.
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>

#include "trelo/engine/ResponseGrid.h"
#include "trelo/engine/ValueRows.h"

namespace trelo {

inline const QColor TrainingRowColour{0, 0, 0};
inline const QColor BestSettingColour{0, 170, 0};
inline const QColor CurrentPointColour{220, 0, 220};

// What the picture shows.
struct ResponseView {
    std::vector<std::string> inputNames;
    std::string outputName;
    std::vector<Extended> point;  // the current point
    std::vector<Profile> profiles;  // of the inputs shown, in `shown`'s order
    std::vector<int> shown;  // the inputs with a plot (1-based)
    ResponseMap map;
    std::vector<Extended> lows, highs;  // every input's range
    std::vector<bool> outside;  // per map cell, row after row: beyond the measured region
    ValueRows training, heldOut;
    std::optional<std::vector<Extended>> best;
};

// Where the picture's parts stand.
struct ResponseLayout {
    static constexpr int Width = 760;
    static constexpr int PlotWidth = 180, PlotHeight = 90, PlotsPerRow = 4;
    int height = 0;
    std::vector<QRect> plots;  // one per shown input: the plot's inner area
    QRect map;  // the map's grid area
    QRect colourBar;
};

ResponseLayout responseLayout(int shownInputs);

// The pixel of the map where inputs (across, up) take the values (x, y).
QPointF mapPixel(const ResponseLayout& layout, const ResponseView& view, Extended x, Extended y);

QImage renderResponse(const ResponseView& view, const ResponseLayout& layout);

}  // namespace trelo
