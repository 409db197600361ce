/*
 * Runs one optimisation from the window's problem and turns how it ended into a report. It builds
 * fresh state unless continuing, runs the robust or genetic loop on the compiled formulas, then
 * may refine the best point and add the still-improving note. The state and problem kept here are
 * what ContinueRefusal checks.
 */
#include "zolva/engine/TEngine.h"

#include <utility>

#include "zolva/engine/CompiledRun.h"
#include "zolva/engine/GenerationLoop.h"
#include "zolva/engine/Refinement.h"

namespace zolva {

std::string StillImprovingNote(bool robust)
{
    // With robust true this gives "Still improving in the last tenth: Continue run, more
    // generations may do better."
    return std::string("Still improving in the last tenth: Continue run, more generations") +
           (robust ? "" : " or the robust search") + " may do better.";
}

TEngine::TEngine(Random& random) : random_(random)
{}

RunReport TEngine::ExecutionGA(const Problem& problem, const RunCallbacks& callbacks)
{
    const bool resume = problem.continueRun;
    if (!resume) {
        // lastProblem_ is set only on a fresh run, so a chain of continued runs is checked against
        // the problem that started it.
        last_ = std::make_unique<RunState>();
        lastProblem_ = problem;
    }
    lastStopped_ = true;  // until the generations have ended without an error
    RunReport report;
    report.continued = resume;
    // The report keeps the result the run showed last.
    RunCallbacks reporting = callbacks;
    // Routing every shown result through this wrapper makes report.result the last one shown,
    // including the refined point below.
    reporting.result = [&](const RunResult& shown) {
        report.result = shown;
        callbacks.result(shown);
    };
    const RunConditions& c = problem.conditions;
    CompiledRun compiled(problem, callbacks.compiled);
    RunContext run = compiled.context(c, problem.unknowns, random_);
    // The robust count accumulates across continued runs, so this run's share is the difference
    // from here.
    const std::int64_t robustBefore = last_->Robust.evaluations;
    GenerationsEnd generations =
        problem.robust ? ExecutionRobust(run, reporting, *last_, resume, progress_)
                       : zolva::ExecutionGA(run, reporting, *last_, resume, progress_);
    report.end = generations.end;
    report.generations = generations.limit;
    report.lastGeneration = last_->Gen;
    report.seed = random_.lastReseed();
    // The robust search counts what it evaluated (its discard method skips some points); a
    // generation that a fault stopped counts the evaluations it made.
    report.evaluations = problem.robust ? last_->Robust.evaluations - robustBefore
                                        : static_cast<long long>(c.NofPop) * generations.evaluated +
                                              generations.stoppedPart;
    report.robust = problem.robust;
    // lastStopped_ stays true on this path, so ContinueRefusal refuses to continue a run that a
    // fault stopped.
    if (report.end == RunEnd::Stopped) {
        report.messages = std::move(generations.fault->messages);
        return report;
    }
    lastStopped_ = false;
    // lastStopped_ is already false here, so a run that found no feasible individual can still be
    // continued.
    if (last_->BestVal == NoBestValue) {
        report.messages.emplace_back(NoSolutionMessage);
        return report;
    }
    // The note judges what the run shows: a refined point is shown where the refinement settled.
    bool stillImproving = generations.stillImproving;
    // An escaped run is not refined; the gauge switches to the refining phase before the
    // refinement starts.
    if (report.end == RunEnd::Completed && problem.refine) {
        callbacks.progress(RunProgress{0, RefiningPhase});
        const Refined refined =
            RefineBest(run, last_->BestVal, last_->BestSol, callbacks.escapePressed);
        report.evaluations += refined.evaluations;
        report.refined = true;
        report.refineEscaped = refined.escaped;
        // The note stays only if the generations and the refinement were both still improving.
        stillImproving = stillImproving && refined.stillImproving;
        reporting.result(RunResult{c.NofUkw, refined.value, refined.point, problem.unknowns});
    }
    if (stillImproving)
        report.notes.push_back(StillImprovingNote(problem.robust));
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
