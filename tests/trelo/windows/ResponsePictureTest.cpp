// Graph > Response's picture: the best setting and the training rows stand on the map where
// their values put them (inputs across and up, the greater values up), whichever inputs it shows.
#include <gtest/gtest.h>

#include "trelo/windows/ResponsePicture.h"

namespace trelo {

namespace {

// A map of three inputs over `across` and `up`, a plane of values, one training row, one
// held-out row, the current point and the best setting at distinct places.
ResponseView threeInputView(int across, int up)
{
    ResponseView v;
    v.inputNames = {"a", "b", "c"};
    v.outputName = "out";
    v.lows = {0, 100, -5};
    v.highs = {10, 300, 5};
    v.point = {5, 200, 0};
    v.map.across = across;
    v.map.up = up;
    v.map.xs = sweep(v.lows[static_cast<std::size_t>(across - 1)],
                     v.highs[static_cast<std::size_t>(across - 1)], 9);
    v.map.ys = sweep(v.lows[static_cast<std::size_t>(up - 1)],
                     v.highs[static_cast<std::size_t>(up - 1)], 9);
    for (std::size_t r = 0; r < 9; ++r)
        for (std::size_t c = 0; c < 9; ++c)
            v.map.values.push_back(static_cast<Extended>(r * 9 + c));
    v.training = {{2.5, 260, -3}};  // a quarter across a, 0.8 up b, 0.2 of c
    v.heldOut = {{9, 120, 4}};
    v.best = std::vector<Extended>{8, 140, 3};  // 0.8 of a, 0.2 up b, 0.8 of c
    return v;
}

QPoint pixelOf(const ResponseLayout& layout, const ResponseView& v, const std::vector<Extended>& at)
{
    const auto a = static_cast<std::size_t>(v.map.across - 1);
    const auto u = static_cast<std::size_t>(v.map.up - 1);
    return mapPixel(layout, v, at[a], at[u]).toPoint();
}

TEST(TreloResponsePicture, MarkersStandWhereTheirValuesPutThem)
{
    struct Case {
        int across, up;
        QPoint bestFraction, rowFraction;  // in percent of the map, from its bottom-left corner
    };
    for (const Case c : {Case{1, 2, {80, 20}, {25, 80}}, Case{2, 3, {20, 80}, {80, 20}}}) {
        SCOPED_TRACE(c.across * 10 + c.up);
        const ResponseView v = threeInputView(c.across, c.up);
        const ResponseLayout layout = responseLayout(3);
        const QImage image = renderResponse(v, layout);
        const QRect& m = layout.map;
        const auto expected = [&m](QPoint percent) {
            return QPoint(m.left() + m.width() * percent.x() / 100,
                          m.top() + m.height() - m.height() * percent.y() / 100);
        };
        const QPoint best = pixelOf(layout, v, *v.best);
        const QPoint row = pixelOf(layout, v, v.training[0]);
        EXPECT_LE((best - expected(c.bestFraction)).manhattanLength(), 1);
        EXPECT_LE((row - expected(c.rowFraction)).manhattanLength(), 1);
        EXPECT_EQ(image.pixelColor(best), BestSettingColour);
        EXPECT_EQ(image.pixelColor(row), TrainingRowColour);
        // The other corners of the map show neither marker.
        EXPECT_NE(image.pixelColor(expected({c.bestFraction.y(), c.bestFraction.x()})),
                  BestSettingColour);
    }
}

}  // namespace

}  // namespace trelo
