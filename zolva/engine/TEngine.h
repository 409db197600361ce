#pragma once
// The optimiser engine: reads the run conditions and bounds from the main window and runs the
// genetic algorithm. It keeps the conditions between a Solve's steps, and the state the last run
// left, from which a continued run goes on.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Random.h"
#include "zolva/engine/DisplayElements.h"
#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/GenerationLoop.h"
#include "zolva/engine/RunState.h"

namespace zolva {

inline constexpr const char* NoSolutionMessage =
    "No individual met the constraints: there is no solution to show.";

class TEngine {
public:
    TEngine(const DisplayElements& elements, Random& random, SolutionDisplay displaySols);

    // Sets every condition and bound to 0.
    void SetAgainCnd();
    // Reads the six condition fields, limits them and writes limited values back.
    void CndtConfirm();
    // Evaluates the bound fields of the unknowns in use into MinVal and MaxVal.
    void RangConfirm(UnknownsList unknowns);
    // One optimisation run with the conditions and bounds read before, by the genetic algorithm
    // or, with "Robust search" checked, by the robust search. With "Continue run"
    // checked it goes on from the last run for MaxItr more generations, or shows why it cannot;
    // with "Refine the best point" checked a completed run ends with the refinement of its best.
    // A run that ends without any individual meeting the constraints says so. Returns how the
    // generations ended; nothing when no run started.
    std::optional<RunEnd> ExecutionGA(UnknownsList unknowns);
    // Runs from now on record their progress into `log` (none: nullptr), which must outlive
    // them.
    void recordProgress(ProgressLog* log) { progress_ = log; }

    // Why the run with these unknowns and the conditions and bounds read cannot go on from the
    // last one; nothing when it can.
    std::optional<std::string> ContinueRefusal(UnknownsList unknowns) const;

    const RunConditions& conditions() const { return conditions_; }
    // The state the last run left; null before the first run.
    const RunState* lastRun() const { return last_.get(); }
    // The function evaluations of the last run, its continuations and refinements included.
    std::int64_t evaluations() const;

private:
    Extended boundValue(const std::string& text, bool& errorFlag) const;
    RunProblem problem(UnknownsList unknowns) const;

    DisplayElements elements_;
    Random& random_;
    SolutionDisplay displaySols_;
    RunConditions conditions_;
    std::unique_ptr<RunState> last_;
    RunProblem lastProblem_;
    bool lastStopped_ = false;  // the last run ended with an error: its state is incomplete
    ProgressLog* progress_ = nullptr;
};

}  // namespace zolva
