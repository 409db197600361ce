// Training iterations per second: the engine's StartComput through the in-memory window, and
// a plain loop of the same arithmetic on the same normalised samples. On a shared machine compare
// them with --benchmark_repetitions=6 --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "trelo/windows/MemoryDisplay.h"

namespace trelo {

namespace {

constexpr int Samples = 200;
constexpr int IterationsPerRun = 50;

// A window holding `Samples` random samples of an inputs-hidden-outputs network, trained once so
// the engine holds them normalised.
struct Problem {
    MemoryDisplay w;
    int polls = 0;

    Problem(int inputs, int hidden, int outputs)
    {
        w.random.setSeedSource([] { return 2024u; });
        w.EditNofIpNd.setText(std::to_string(inputs));
        w.EditNofHdNd.setText(std::to_string(hidden));
        w.EditNofOpNd.setText(std::to_string(outputs));
        w.CheckBox2.setChecked(true);
        w.EditTolranc.setText("0");
        w.EditMaxIter.setText("1000000000");
        Random values;
        values.setSeed(99);
        std::vector<std::string> lines;
        for (int r = 0; r < Samples; ++r) {
            std::string line;
            for (int c = 0; c < inputs + outputs; ++c)
                line += std::to_string(static_cast<double>(values.nextReal())) + ",";
            lines.push_back(line);
        }
        w.MemoLoadData.setLines(lines);
        // Each run ends by Escape after IterationsPerRun updates.
        w.dialogs.escape = [this] { return ++polls % (IterationsPerRun + 1) == 0; };
        w.handlers->BtDatTraiClick();
    }
};

void engineTraining(benchmark::State& state)
{
    Problem problem(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                    static_cast<int>(state.range(2)));
    for (auto _ : state)
        problem.w.engine->StartComput();
    state.SetItemsProcessed(state.iterations() * IterationsPerRun);
}

// The same iteration written out plainly: draw, forward pass, copy into the acceleration tables,
// back-propagation, error norm over all samples, gauge position.
void plainLoop(benchmark::State& state)
{
    Problem problem(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                    static_cast<int>(state.range(2)));
    const TEngine& engine = *problem.w.engine;
    const int nI = engine.NofIpNd, nH = engine.NofHdNd, nO = engine.NofOpNd;
    TWghtTable IH = engine.WghtIH, HO = engine.WghtHO, accIH{}, accHO{};
    const Extended Coef = 1, Thr = 0, Eta = 0.3L, Alpha = 0;
    std::uint32_t seed = 1;
    long long iter = 0;
    int gauge = 0;
    const auto forward = [&](const TNodeRow& x, TNodeRow& h, TNodeRow& o) {
        for (int j = 1; j < nH; ++j) {
            Extended s = 0;
            for (int i = 1; i <= nI; ++i)
                s = x[i] * IH[i][j] + s;
            h[j] = 1 / (std::exp((s - Thr) * (-Coef)) + 1);
        }
        h[nH] = 1;
        for (int k = 1; k <= nO; ++k) {
            Extended s = 0;
            for (int j = 1; j <= nH; ++j)
                s = h[j] * HO[j][k] + s;
            o[k] = 1 / (std::exp((s - Thr) * (-Coef)) + 1);
        }
    };
    for (auto _ : state) {
        for (int n = 0; n < IterationsPerRun; ++n) {
            ++iter;
            gauge =
                static_cast<int>(std::clamp(std::nearbyint(iter * 100.0L / 1e9L), 0.0L, 100.0L));
            seed = seed * 134775813u + 1u;
            const int p = static_cast<int>((std::uint64_t{seed} * Samples) >> 32) + 1;
            const TNodeRow& x = engine.SupvX[p];
            const TNodeRow& t = engine.SupvY[p];
            TNodeRow h, o, d;
            forward(x, h, o);
            for (int j = 1; j <= nH; ++j)
                std::copy_n(HO[j].begin() + 1, nO, accHO[j].begin() + 1);
            for (int i = 1; i <= nI; ++i)
                std::copy_n(IH[i].begin() + 1, nH, accIH[i].begin() + 1);
            for (int k = 1; k <= nO; ++k) {
                d[k] = ((t[k] - o[k]) * o[k]) * (1 - o[k]);
                for (int j = 1; j <= nH; ++j) {
                    const Extended g = (Eta * h[j]) * d[k];
                    HO[j][k] = (HO[j][k] + g) + Alpha * accHO[j][k];
                    accHO[j][k] = g;
                }
            }
            for (int j = 1; j <= nH; ++j) {
                Extended s = 0;
                for (int k = 1; k <= nO; ++k)
                    s = d[k] * HO[j][k] + s;
                const Extended e = (s * h[j]) * (1 - h[j]);
                for (int i = 1; i <= nI; ++i) {
                    const Extended g = (Eta * x[i]) * e;
                    IH[i][j] = (IH[i][j] + g) + Alpha * accIH[i][j];
                    accIH[i][j] = g;
                }
            }
            Extended sum = 0;
            for (int r = 1; r <= Samples; ++r) {
                forward(engine.SupvX[r], h, o);
                for (int k = 1; k <= nO; ++k)
                    sum = (o[k] - engine.SupvY[r][k]) * (o[k] - engine.SupvY[r][k]) + sum;
            }
            benchmark::DoNotOptimize(sum / Samples);
            benchmark::DoNotOptimize(gauge);
        }
    }
    state.SetItemsProcessed(state.iterations() * IterationsPerRun);
}

}  // namespace

BENCHMARK(engineTraining)->Args({5, 10, 2})->Args({29, 29, 30})->Unit(benchmark::kMillisecond);
BENCHMARK(plainLoop)->Args({5, 10, 2})->Args({29, 29, 30})->Unit(benchmark::kMillisecond);

}  // namespace trelo

BENCHMARK_MAIN();
