// The cost of the Escape poll that a long run makes once per iteration, and how soon a pressed
// Escape is reported (it should be within 50 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

#include "shared/QtElements/LongRun.h"
#include "shared/QtElements/QtDialogs.h"

namespace {

void BM_EscapePollDuringRun(benchmark::State& state)
{
    QWidget window;
    window.show();
    QtDialogs dialogs(window, "Bench");
    LongRun run(dialogs);
    for (auto _ : state)
        benchmark::DoNotOptimize(dialogs.escapePressed());
}
BENCHMARK(BM_EscapePollDuringRun);

// An Escape arrives while a run polls after every step of `stepMicroseconds` of work; the
// iteration time is the time from the key press to its report.
void BM_EscapeLatency(benchmark::State& state)
{
    const qint64 stepNs = state.range(0) * 1000;
    QWidget window;
    window.show();
    QtDialogs dialogs(window, "Bench");
    LongRun run(dialogs);
    double worst = 0;
    for (auto _ : state) {
        QCoreApplication::postEvent(
            &window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QElapsedTimer sincePress;
        sincePress.start();
        bool seen = false;
        while (!seen) {
            QElapsedTimer step;
            step.start();
            while (step.nsecsElapsed() < stepNs) {
            }
            seen = dialogs.escapePressed();
        }
        const double seconds = static_cast<double>(sincePress.nsecsElapsed()) * 1e-9;
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worst * 1e3;
}
BENCHMARK(BM_EscapeLatency)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
