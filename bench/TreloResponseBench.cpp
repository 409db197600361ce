// What one redraw of Graph > Response costs for a 30-40-2 network with 200 training rows: the
// profiles of every input (61 values each), the 41 × 41 map, the distance to the nearest row of
// each map cell, and the picture painted. A move of the current point pays one such redraw; it
// should stay under 50 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "trelo/engine/MeasuredRegion.h"
#include "trelo/engine/ResponseGrid.h"
#include "trelo/windows/ResponsePicture.h"

namespace trelo {

namespace {

void redraw(benchmark::State& state)
{
    const int inputs = static_cast<int>(state.range(0));
    Random random;
    random.setSeed(7);
    TEngine engine(random);
    engine.NofIpNd = inputs + 1;
    engine.NofHdNd = 41;
    engine.NofOpNd = 2;
    engine.fitTables();
    ValueRows rows;
    for (int r = 0; r < 200; ++r) {
        std::vector<Extended> row;
        row.reserve(static_cast<std::size_t>(inputs) + 2);
        for (int i = 0; i < inputs + 2; ++i)
            row.push_back(random.nextReal() * 10);
        rows.push_back(row);
    }
    (void)engine.DataConfirm(rows, 1);
    for (int i = 1; i <= engine.NofIpNd; ++i)
        for (int j = 1; j <= engine.NofHdNd; ++j)
            engine.WghtIH[i][j] = random.nextReal() - 0.5L;
    for (int j = 1; j <= engine.NofHdNd; ++j)
        for (int k = 1; k <= 2; ++k)
            engine.WghtHO[j][k] = random.nextReal() - 0.5L;
    const ResponseModel model(engine, {1, 0, 1}, 1);
    ResponseView view;
    for (int i = 1; i <= inputs; ++i) {
        view.inputNames.push_back("input" + std::to_string(i));
        view.lows.push_back(engine.MinX[i]);
        view.highs.push_back(engine.MaxX[i]);
        view.point.push_back((engine.MinX[i] + engine.MaxX[i]) / 2);
    }
    view.outputName = "output1";
    for (int i = 1; i <= std::min(inputs, 12); ++i)
        view.shown.push_back(i);
    view.training = rows;
    const ResponseLayout layout = responseLayout(static_cast<int>(view.shown.size()));
    for (auto _ : state) {
        view.point[0] += 0.01L;  // the move
        view.profiles = responseProfiles(model, view.point, 61, view.shown);
        view.map = responseMap(model, view.point, 1, 2, 31);
        view.outside.assign(view.map.values.size(), false);
        std::vector<Extended> at = view.point;
        for (std::size_t r = 0; r < view.map.ys.size(); ++r)
            for (std::size_t c = 0; c < view.map.xs.size(); ++c) {
                at[0] = view.map.xs[c];
                at[1] = view.map.ys[r];
                view.outside[r * view.map.xs.size() + c] =
                    nearestRow(rows, at, engine.MaxX, engine.MinX, inputs)->distance > 0.1L;
            }
        benchmark::DoNotOptimize(renderResponse(view, layout));
    }
}

}  // namespace

BENCHMARK(redraw)->Arg(5)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace trelo

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
