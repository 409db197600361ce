// Training speed: StartComput through the in-memory window beside the plain
// as-written loop of tests/support on the same normalised samples and the same seed, (a) on a
// run that reaches its tolerance and (b) on a fixed budget of iterations whose tolerance is never
// reached. Both must end identically; the counters give training iterations per second and
// forward passes per iteration. On a shared machine compare them with
// --benchmark_repetitions=6 --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "tests/support/TreloPlainTraining.h"
#include "tests/support/TreloSamples.h"
#include "trelo/handlers/MemoryDisplay.h"

namespace trelo {

namespace {

constexpr std::uint32_t Seed = 2024;

struct Network {
    int inputs, hidden, outputs, samples;
    bool bias;
    const char* threshold;
    const char* reachedTolerance;  // (a): reached within the maximum
    const char* budget;  // (b): the maximum, with a tolerance never reached
};

// The widest network saturates from its non-negative initial weights with bias nodes; without
// them a threshold of 7 centres its net inputs, and it learns.
const Network Networks[] = {
    {4, 5, 3, 120, true, "0", "0.002", "1000"},
    {13, 8, 3, 138, true, "0", "0.003", "1000"},
    {29, 29, 30, 200, false, "7", "0.1", "200"},
};
constexpr const char* NeverReached = "1e-9";

// A window holding a network's samples, read and normalised by one Train.
struct Problem {
    MemoryDisplay w;
    const Network& net;

    Problem(const Network& network, const char* tolerance, const char* maxIter,
            bool perPass = false)
        : net(network)
    {
        w.elements().CBPerPass.setChecked(perPass);
        w.random.setSeedSource([] { return Seed; });
        w.elements().EditNofIpNd.setText(std::to_string(net.inputs));
        w.elements().EditNofHdNd.setText(std::to_string(net.hidden));
        w.elements().EditNofOpNd.setText(std::to_string(net.outputs));
        w.elements().CheckBox2.setChecked(net.bias);
        w.elements().EditThrshld.setText(net.threshold);
        w.elements().EditTolranc.setText(tolerance);
        w.elements().EditMaxIter.setText(maxIter);
        w.elements().MemoLoadData.setLines(
            learnableSamples(net.samples, net.inputs, net.outputs, Seed));
        w.handlers->BtDatTraiClick();
    }

    plain::Training reference() const
    {
        const TEngine& e = *w.engine;
        plain::Conditions c;
        c.NofIpNd = e.NofIpNd;
        c.NofHdNd = e.NofHdNd;
        c.NofOpNd = e.NofOpNd;
        c.bias = net.bias;
        c.Thr = net.bias ? 0 : textToExtended(net.threshold);
        c.Tol = textToExtended(w.elements().EditTolranc.text());
        c.MaxIter = textToInt(w.elements().EditMaxIter.text());
        c.NSmpl = net.samples;
        plain::Training training(e.SupvX, e.SupvY, c);
        training.random.setSeedSource([] { return Seed; });
        return training;
    }
};

// Times the engine repeating the run the problem's Train made; counts its iterations per second
// and forward passes per iteration.
void timeRuns(benchmark::State& state, Problem& problem)
{
    const std::string iterations = problem.w.elements().EditLbIter.text();
    const std::uint64_t passes = problem.w.engine->forwardPasses();
    long long runs = 0;
    for (auto _ : state) {
        problem.w.handlers->training().StartComput();
        ++runs;
    }
    const double perRun = std::stod(iterations);
    state.counters["it/s"] =
        benchmark::Counter(perRun * static_cast<double>(runs), benchmark::Counter::kIsRate);
    state.counters["passes/it"] =
        static_cast<double>(problem.w.engine->forwardPasses() - passes) / (perRun * runs);
    state.SetLabel(iterations + " iterations, ErrorNorm " +
                   problem.w.elements().EditErrorNorm.text());
}

void runEngine(benchmark::State& state, const char* tolerance,
               const char* (*maxIter)(const Network&))
{
    const Network& net = Networks[state.range(0)];
    Problem problem(net, tolerance, maxIter(net));
    const std::string iterations = problem.w.elements().EditLbIter.text();
    const std::string norm = problem.w.elements().EditErrorNorm.text();
    plain::Training reference = problem.reference();
    reference.run(
        true, [](long long) { return false; }, [](int) { return false; });
    if (reference.shown.EditLbIter != iterations || reference.shown.EditErrorNorm != norm) {
        state.SkipWithError("the engine and the plain loop end differently");
        return;
    }
    timeRuns(state, problem);
}

void runPlain(benchmark::State& state, const char* tolerance,
              const char* (*maxIter)(const Network&))
{
    const Network& net = Networks[state.range(0)];
    const Problem problem(net, tolerance, maxIter(net));
    const std::string iterations = problem.w.elements().EditLbIter.text();
    long long runs = 0;
    for (auto _ : state) {
        plain::Training reference = problem.reference();
        reference.run(
            true, [](long long) { return false; }, [](int) { return false; });
        benchmark::DoNotOptimize(reference.WghtHO);
        ++runs;
    }
    const double perRun = std::stod(iterations);
    state.counters["it/s"] =
        benchmark::Counter(perRun * static_cast<double>(runs), benchmark::Counter::kIsRate);
    state.counters["passes/it"] = net.samples + 1;
    state.SetLabel(iterations + " iterations");
}

const char* generousMaximum(const Network&)
{
    return "20000";
}
const char* budget(const Network& net)
{
    return net.budget;
}

// (a) a tolerance that the run reaches
void engineReached(benchmark::State& state)
{
    runEngine(state, Networks[state.range(0)].reachedTolerance, generousMaximum);
}
void plainReached(benchmark::State& state)
{
    runPlain(state, Networks[state.range(0)].reachedTolerance, generousMaximum);
}
// (b) a fixed budget whose tolerance is never reached
void engineBudget(benchmark::State& state)
{
    runEngine(state, NeverReached, budget);
}
void plainBudget(benchmark::State& state)
{
    runPlain(state, NeverReached, budget);
}

// "Check the tolerance once per pass" on (a): the same network, samples and seed.
void perPassReached(benchmark::State& state)
{
    const Network& net = Networks[state.range(0)];
    Problem problem(net, net.reachedTolerance, "20000", true);
    timeRuns(state, problem);
}

// `rows` samples of `inputs` working-scale values drawn from the seed, put into the engine (more
// than the memos hold), each with its inputs' mean as its output, for an inputs-`hidden`-1
// network with bias nodes, trained up to `maxIter` against a tolerance never reached. False when
// the counts are refused.
bool largeProblem(MemoryDisplay& w, int rows, int inputs, int hidden, int maxIter, bool perPass)
{
    w.random.setSeedSource([] { return Seed; });
    w.elements().EditNofIpNd.setText(std::to_string(inputs));
    w.elements().EditNofHdNd.setText(std::to_string(hidden));
    w.elements().EditNofOpNd.setText("1");
    w.elements().CheckBox2.setChecked(true);
    w.elements().EditTolranc.setText(NeverReached);
    w.elements().EditMaxIter.setText(std::to_string(maxIter));
    w.elements().EditCoefSgm.setText("1.0");
    w.elements().CBPerPass.setChecked(perPass);
    if (!w.handlers->training().CndtConfirm())
        return false;
    TEngine& e = *w.engine;
    Random values;
    values.setSeed(Seed);
    e.SupvX = TSmplTable(rows, inputs + 1);
    e.SupvY = TSmplTable(rows, 1);
    e.Bias = 1;
    for (int r = 1; r <= rows; ++r) {
        Extended sum = 0;
        for (int i = 1; i <= inputs; ++i) {
            e.SupvX[r][i] = 0.1L + 0.8L * values.nextReal();
            sum += e.SupvX[r][i];
        }
        e.SupvX[r][inputs + 1] = 1;
        e.SupvY[r][1] = sum / inputs;
    }
    w.elements().EditNofData.setText(std::to_string(rows));
    return true;
}

// 10,000 samples of 10 inputs, a 10-10-1 network, 20,000 updates against a tolerance never
// reached, in either check mode.
void largeTable(benchmark::State& state)
{
    const bool perPass = state.range(0) == 1;
    MemoryDisplay w;
    if (!largeProblem(w, 10000, 10, 10, perPass ? 20000 : 200, perPass)) {
        state.SkipWithError("node counts refused");
        return;
    }
    TEngine& e = *w.engine;
    TrainingHandlers& training = w.handlers->training();
    long long updates = 0;
    std::uint64_t passes = 0;
    for (auto _ : state) {
        const std::uint64_t before = e.forwardPasses();
        training.StartComput();
        passes += e.forwardPasses() - before;
        updates += std::stoll(w.elements().EditLbIter.text());
    }
    state.counters["it/s"] =
        benchmark::Counter(static_cast<double>(updates), benchmark::Counter::kIsRate);
    state.counters["passes/it"] = static_cast<double>(passes) / static_cast<double>(updates);
    state.SetLabel(perPass ? "once per pass" : "after every update");
}

}  // namespace

BENCHMARK(engineReached)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(plainReached)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(engineBudget)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(plainBudget)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(perPassReached)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(largeTable)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// One pass of training as the table grows: 1,000 to 100,000 samples of 10 inputs, a 10-8-1
// network, one update per sample and one full measurement, checked once per pass. Rows per second
// stay level when the cost of a pass grows linearly with the rows.
void onePass(benchmark::State& state)
{
    const auto rows = static_cast<int>(state.range(0));
    MemoryDisplay w;
    if (!largeProblem(w, rows, 10, 8, rows, true)) {
        state.SkipWithError("node counts refused");
        return;
    }
    for (auto _ : state) {
        w.handlers->training().StartComput();
        benchmark::DoNotOptimize(w.engine->LastErrNorm);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(onePass)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace trelo

BENCHMARK_MAIN();
