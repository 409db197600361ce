// Time of one evaluation of a compiled formula, beside muparser's (double precision) when it is
// available, and the tokeniser's time for long names.
#include <benchmark/benchmark.h>

#include <string>

#include "zolva/expression/CompiledFormula.h"
#include "zolva/expression/Equation.h"

#ifdef HAVE_MUPARSER
#include <muParser.h>
#endif

namespace zolva {

namespace {

const char* const Formulas[] = {
    "2*x^2+3*x-1",     "x*y/(1+u^2)",    "sin(x)*cos(y)+exp(-x)",
    "(x-1)^2+(y-2)^2", "ln(x+1)-log(y)", "abs(x)*pi+2e3",
};

void compiledFormula(benchmark::State& state)
{
    std::string rpnText;
    TokenList rpn;
    StdToRPlshN(Formulas[state.range(0)], rpnText, rpn);
    const CompiledFormula formula(rpn);
    const UnknownsList unknowns{1, 2, 4, 0, 0};
    ValuesList values{0.75L, 1.5L, 0.25L, 0, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(values);
        benchmark::DoNotOptimize(formula.evaluate(3, unknowns, values).value);
    }
    state.SetLabel(Formulas[state.range(0)]);
}
BENCHMARK(compiledFormula)->DenseRange(0, 5);

// Tokenising one name of n letters: linear in n.
void tokeniseLongName(benchmark::State& state)
{
    const std::string formula(static_cast<std::size_t>(state.range(0)), 'a');
    TokenList tokens;
    for (auto _ : state) {
        DecomToBlk(formula, tokens);
        benchmark::DoNotOptimize(tokens);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(tokeniseLongName)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity(benchmark::oN);

#ifdef HAVE_MUPARSER
void muparser(benchmark::State& state)
{
    double x = 0.75, y = 1.5, u = 0.25;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    parser.DefineVar("u", &u);
    parser.DefineConst("pi", 3.14159265358979323846);
    // muparser's names for the common and the natural logarithm.
    std::string formula = Formulas[state.range(0)];
    if (formula.find("log(") != std::string::npos)
        formula = "ln(x+1)-log10(y)";
    parser.SetExpr(formula);
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(parser.Eval());
    }
    state.SetLabel(Formulas[state.range(0)]);
}
BENCHMARK(muparser)->DenseRange(0, 5);
#endif

}  // namespace

}  // namespace zolva

BENCHMARK_MAIN();
