#pragma once
// The optimiser engine: runs the genetic algorithm on a problem that Solve hands it and reports
// how the run went. It keeps the state the last run left, from which a continued run goes on.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Random.h"
#include "zolva/engine/DisplayElements.h"
#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/GenerationLoop.h"
#include "zolva/engine/Problem.h"
#include "zolva/engine/RunReport.h"
#include "zolva/engine/RunState.h"

namespace zolva {

// Shows a result: the count of unknowns, the best value, the values and the unknowns list.
using SolutionDisplay = std::function<void(int, Extended, const TUkwValues&, const UnknownsList&)>;

inline constexpr const char* NoSolutionMessage =
    "No individual met the constraints: there is no solution to show.";

// What the gauge says while the best point is refined.
inline constexpr const char* RefiningPhase = "Refining the best point";

class TEngine {
public:
    // A run writes its formulas into the formula window, moves the gauge, polls Escape and shows
    // its messages through `elements`, and its results through `displaySols`.
    TEngine(const RunElements& elements, Random& random, SolutionDisplay displaySols);

    // One optimisation run of `problem`. With "Continue run" it goes on from the last run for
    // MaxItr more generations; the caller has made sure that ContinueRefusal allows it. With
    // "Refine the best point" a completed run ends with the refinement of its best. A run that
    // ends without any individual meeting the constraints says so.
    RunReport ExecutionGA(const Problem& problem);
    // Runs from now on record their progress into `log` (none: nullptr), which must outlive
    // them.
    void recordProgress(ProgressLog* log) { progress_ = log; }

    // Why a run of `problem` cannot go on from the last one; nothing when it can.
    std::optional<std::string> ContinueRefusal(const Problem& problem) const;

    // The state the last run left; null before the first run.
    const RunState* lastRun() const { return last_.get(); }

private:
    RunElements elements_;
    Random& random_;
    SolutionDisplay displaySols_;
    std::unique_ptr<RunState> last_;
    Problem lastProblem_;  // the problem of the run that the last run continues, or its own
    bool lastStopped_ = false;  // the last run ended with an error: its state is incomplete
    ProgressLog* progress_ = nullptr;
};

}  // namespace zolva
