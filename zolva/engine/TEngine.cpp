#include "zolva/engine/TEngine.h"

#include "zolva/engine/CompiledRun.h"
#include "zolva/engine/Refinement.h"

namespace zolva {

TEngine::TEngine(const RunElements& elements, Random& random, SolutionDisplay displaySols)
    : elements_(elements), random_(random), displaySols_(std::move(displaySols))
{}

RunReport TEngine::ExecutionGA(const Problem& problem)
{
    const bool resume = problem.continueRun;
    if (!resume) {
        last_ = std::make_unique<RunState>();
        lastProblem_ = problem;
    }
    lastStopped_ = true;  // until the generations have ended without an error
    RunReport report;
    report.continued = resume;
    const RunCallbacks callbacks{[this](const RunProgress& progress) {
                                     Gauge& gauge = elements_.Gauge1;
                                     if (!progress.phase.empty())
                                         gauge.showPhase(progress.phase);
                                     else if (progress.percent != gauge.position())
                                         gauge.setPosition(progress.percent);
                                 },
                                 [this] { return elements_.dialogs.escapePressed(); },
                                 [&](const RunResult& shown) {
                                     report.result = shown;
                                     displaySols_(shown.count, shown.value, shown.point,
                                                  shown.unknowns);
                                 }};
    const RunConditions& c = problem.conditions;
    CompiledRun compiled(problem, elements_.Equation);
    RunContext run = compiled.context(c, problem.unknowns, random_);
    const std::int64_t robustBefore = last_->Robust.evaluations;
    const GenerationsEnd generations =
        problem.robust ? ExecutionRobust(run, callbacks, *last_, resume, progress_)
                       : zolva::ExecutionGA(run, callbacks, *last_, resume, progress_);
    report.end = generations.end;
    report.generations = generations.limit;
    report.lastGeneration = last_->Gen;
    report.seed = random_.lastReseed();
    // The robust search counts what it evaluated (its discard method skips some points).
    report.evaluations = problem.robust ? last_->Robust.evaluations - robustBefore
                                        : static_cast<long long>(c.NofPop) * generations.evaluated;
    report.robust = problem.robust;
    if (report.end == RunEnd::Stopped) {
        for (const std::string& message : generations.fault->messages)
            elements_.dialogs.showMessage(message);
        return report;
    }
    lastStopped_ = false;
    if (last_->BestVal == NoBestValue) {
        elements_.dialogs.showMessage(NoSolutionMessage);
        return report;
    }
    if (report.end == RunEnd::Completed && problem.refine) {
        callbacks.progress(RunProgress{0, RefiningPhase});
        const Refined refined =
            RefineBest(run, last_->BestVal, last_->BestSol, callbacks.escapePressed);
        report.evaluations += refined.evaluations;
        report.refined = true;
        report.refineEscaped = refined.escaped;
        callbacks.result(RunResult{c.NofUkw, refined.value, refined.point, problem.unknowns});
    }
    return report;
}

std::optional<std::string> TEngine::ContinueRefusal(const Problem& problem) const
{
    if (!last_)
        return "There is no run to continue.";
    if (lastStopped_)
        return "The last run ended with an error: it cannot be continued.";
    return ContinuationChange(lastProblem_, problem);
}

}  // namespace zolva
