// What the live training curve costs a run: while training goes on, the "Training" window
// refreshes twice a second, each time adding the points measured since and repainting the
// chart. One benchmark iteration is one such refresh and repaint of a curve that holds
// state.range(0) points, 100 of them new: twice its time is what a second of training pays.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "trelo/windows/TCurve.h"

namespace trelo {

namespace {

void refreshAndPaint(benchmark::State& state)
{
    const auto total = static_cast<std::size_t>(state.range(0));
    MemoryCurve curve;
    curve.startCurve();
    TCurve window(curve);
    window.ShowCurve();
    QImage image(window.size(), QImage::Format_ARGB32);
    Extended norm = 0.1L;
    std::int64_t iter = 0;
    const auto grow = [&](std::size_t count) {
        for (std::size_t n = 0; n < count; ++n) {
            iter += 100;
            norm *= 0.999L;
            curve.addPoint(iter - 1, norm);
        }
    };
    grow(total - 100);
    window.Refresh();
    for (auto _ : state) {
        state.PauseTiming();
        if (curve.points.size() >= total) {  // the same curve size in every iteration
            curve.startCurve();
            iter = 0;
            grow(total - 100);
            window.Refresh();
        }
        grow(100);
        state.ResumeTiming();
        window.Refresh();
        window.render(&image);
    }
}

}  // namespace

BENCHMARK(refreshAndPaint)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace trelo

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
