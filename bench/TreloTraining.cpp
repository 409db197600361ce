// Training speed: the engine's StartComput through the in-memory window beside the plain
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
#include "trelo/windows/MemoryDisplay.h"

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

    Problem(const Network& network, const char* tolerance, const char* maxIter) : net(network)
    {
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
    const std::uint64_t passes = problem.w.engine->forwardPasses();
    long long runs = 0;
    for (auto _ : state) {
        problem.w.engine->StartComput();
        ++runs;
    }
    const double perRun = std::stod(iterations);
    state.counters["it/s"] =
        benchmark::Counter(perRun * static_cast<double>(runs), benchmark::Counter::kIsRate);
    state.counters["passes/it"] =
        static_cast<double>(problem.w.engine->forwardPasses() - passes) / (perRun * runs);
    state.SetLabel(iterations + " iterations, ErrorNorm " + norm);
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

}  // namespace

BENCHMARK(engineReached)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(plainReached)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(engineBudget)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(plainBudget)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace trelo

BENCHMARK_MAIN();
