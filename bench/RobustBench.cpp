// A whole Solve with the genetic algorithm against one with the robust search, on the same
// problem and the same number of function evaluations (population × (MaxItr + 2)): five-unknown
// Rastrigin without constraints, and a constrained two-unknown problem with the graded penalty.
// The goal: the robust search takes at most 1.5 times the genetic algorithm's time.
#include <benchmark/benchmark.h>

#include <string>

#include "zolva/handlers/DisplayHandlers.h"
#include "zolva/handlers/MemoryDisplay.h"

namespace zolva {

namespace {

constexpr std::uint32_t Seed = 2024;
constexpr int Population = 100;
constexpr int MaxItr = 98;  // 100 generations of 100 points: 10,000 evaluations

struct BenchProblem {
    const char* function;
    int unknowns;
    const char* bound;
    const char* constraint;  // nullptr: none
};

const BenchProblem Problems[] = {
    {"0-(50+x^2-10*cos(2*pi*x)+y^2-10*cos(2*pi*y)+z^2-10*cos(2*pi*z)+u^2-10*cos(2*pi*u)+"
     "v^2-10*cos(2*pi*v))",
     5, "5.12", nullptr},
    {"0-(x^2+(y-1)^2)", 2, "1", "y-x^2"},
};

template <bool Robust>
void BM_Solve(benchmark::State& state)
{
    const BenchProblem& p = Problems[state.range(0)];
    MemoryDisplay display;
    Random random;
    random.setSeedSource([] { return Seed; });
    display.elements().EditFunctEqn.setText(p.function);
    if (p.constraint) {
        display.elements().EditCnst1Eqn.setText(p.constraint);
        display.elements().EditCnst1RHV.setText("0.0001");
        display.elements().CBCnstrnt1.setChecked(true);
    }
    display.elements().RGCnstMthd.setItemIndex(2);
    display.elements().CBRobust.setChecked(Robust);
    display.elements().EditNofPop.setText(std::to_string(Population));
    display.elements().EditNofGen.setText("30");
    display.elements().EditMaxItr.setText(std::to_string(MaxItr));
    display.elements().EditPrbCrs.setText("0.9");
    display.elements().EditPrbMut.setText("0.1");
    for (int row = 0; row < p.unknowns; ++row) {
        display.elements().EditMaxVal[row]->setText(p.bound);
        display.elements().EditMinVal[row]->setText(std::string("-") + p.bound);
    }
    DisplayHandlers handlers(display.elements(), random, display.typedWork());
    for (auto _ : state)
        handlers.BtSolvClick();
    if (!display.dialogs.messages.empty())
        state.SkipWithError(display.dialogs.messages.front().c_str());
    state.SetItemsProcessed(state.iterations() *
                            (handlers.report() ? handlers.report()->evaluations : 0));
    state.SetLabel("items = function evaluations");
}

BENCHMARK(BM_Solve<false>)->Name("Designed/Solve")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Solve<true>)->Name("Robust/Solve")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zolva

BENCHMARK_MAIN();
