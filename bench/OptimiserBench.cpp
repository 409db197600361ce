// Generations per second of the optimiser for 100 and 500 individuals, 30 genes, two unknowns, a
// smooth function and one constraint (discard and generate), against a plain generation written
// step by step (OptimiserPlainGeneration.h) on the same run; a whole Solve through the in-memory
// window, to show what the elements, the gauge and Escape cost, with and without recording its
// progress; and the recording of one generation alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "tests/support/OptimiserBreedingRun.h"
#include "zolva/engine/GeneticOperators.h"
#include "zolva/engine/ProgressLog.h"
#include "zolva/expression/Equation.h"
#include "zolva/handlers/DisplayHandlers.h"
#include "zolva/handlers/MemoryDisplay.h"

namespace zolva {

namespace {

constexpr int Generations = 30;
constexpr std::uint32_t Seed = 2024;

// A run of `nofPop` individuals of 30 genes on -4..4, with "Discard and generate".
BreedingRun benchRun(int nofPop)
{
    RunConditions c;
    c.NofUkw = 2;
    c.NofPop = nofPop;
    c.NofGen = 30;
    c.MaxItr = Generations;
    c.PrbCrs = 0.9L;
    c.PrbMut = 0.1L;
    c.MinVal = {-4, -4};
    c.MaxVal = {4, 4};
    return BreedingRun(c, ConstraintMethod::Discard, Seed);
}

// Both generations breed the same populations, generation by generation.
bool breedIdentically(int nofPop)
{
    BreedingRun engine = benchRun(nofPop), plainRun = benchRun(nofPop);
    for (int gen = 1; gen <= Generations; ++gen) {
        engine.breed(false, gen);
        plainRun.breed(true, gen);
        if (!engine.sameAs(plainRun) || engine.stopped)
            return false;
    }
    return true;
}

template <bool Plain>
void BM_Generations(benchmark::State& state)
{
    const int nofPop = static_cast<int>(state.range(0));
    if (!breedIdentically(nofPop)) {
        state.SkipWithError("the engine and the plain generation differ");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        BreedingRun run = benchRun(nofPop);
        state.ResumeTiming();
        for (int gen = 1; gen <= Generations; ++gen)
            run.breed(Plain, gen);
        benchmark::DoNotOptimize(run.bestVal);
    }
    state.SetItemsProcessed(state.iterations() * Generations);
    state.SetLabel("items = generations");
}

// The same run without the window: the first generation and 30 more.
void BM_Run(benchmark::State& state)
{
    for (auto _ : state) {
        BreedingRun run = benchRun(static_cast<int>(state.range(0)));
        for (int gen = 1; gen <= Generations; ++gen)
            run.breed(false, gen);
        benchmark::DoNotOptimize(run.bestVal);
    }
    state.SetItemsProcessed(state.iterations() * Generations);
    state.SetLabel("items = generations, plus the first");
}

// The same run as a whole Solve: the problem's fields, the random first generation, the
// generations, the gauge and the Escape polls, and with `Recorded` the progress log. MaxItr 29
// breeds 30 generations.
template <bool Recorded>
void BM_Solve(benchmark::State& state)
{
    MemoryDisplay display;
    Random random;
    random.setSeedSource([] { return Seed; });
    display.elements().EditFunctEqn.setText(BreedingRun::Function);
    display.elements().EditCnst1Eqn.setText(BreedingRun::Constraint);
    display.elements().EditCnst1RHV.setText("1");
    display.elements().CBCnstrnt1.setChecked(true);
    display.elements().EditNofPop.setText(std::to_string(state.range(0)));
    display.elements().EditNofGen.setText("30");
    display.elements().EditMaxItr.setText(std::to_string(Generations - 1));
    display.elements().EditPrbCrs.setText("0.9");
    display.elements().EditPrbMut.setText("0.1");
    for (int row = 0; row < 2; ++row) {
        display.elements().EditMaxVal[row]->setText("4");
        display.elements().EditMinVal[row]->setText("-4");
    }
    DisplayHandlers handlers(display.elements(), random, display.typedWork());
    ProgressLog log;
    if (Recorded)
        handlers.recordProgress(&log);
    for (auto _ : state)
        handlers.BtSolvClick();
    if (!display.dialogs.messages.empty())
        state.SkipWithError(display.dialogs.messages.front().c_str());
    if (Recorded && log.points().size() != Generations + 1)
        state.SkipWithError("the log does not hold every generation");
    state.SetItemsProcessed(state.iterations() * Generations);
    state.SetLabel("items = generations, plus the first");
}

// Recording one generation of the run's population into a log of the default length, thinning
// included: to compare with the time of a generation.
void BM_Record(benchmark::State& state)
{
    const BreedingRun run = benchRun(static_cast<int>(state.range(0)));
    ProgressLog log;
    int gen = 0;
    for (auto _ : state) {
        log.record(gen++, run.bestVal, run.fitness, run.c.NofPop);
        benchmark::DoNotOptimize(log.points().back());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = generations recorded");
}

BENCHMARK(BM_Generations<false>)
    ->Name("Engine/Generations")
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generations<true>)
    ->Name("Plain/Generations")
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run)->Name("Engine/Run")->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Solve<false>)->Name("Engine/Solve")->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Solve<true>)
    ->Name("Engine/SolveRecorded")
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Record)->Name("Engine/Record")->Arg(100)->Arg(500);

}  // namespace

}  // namespace zolva

BENCHMARK_MAIN();
