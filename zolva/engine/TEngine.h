#pragma once
// The optimiser engine: runs the genetic algorithm on a problem that Solve hands it and reports
// how the run went. It keeps the state the last run left, from which a continued run goes on.
#include <memory>
#include <optional>
#include <string>

#include "platform/Random.h"
#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/Problem.h"
#include "zolva/engine/ProgressLog.h"
#include "zolva/engine/RunCallbacks.h"
#include "zolva/engine/RunReport.h"
#include "zolva/engine/RunState.h"

namespace zolva {

inline constexpr const char* NoSolutionMessage =
    "No individual met the constraints: there is no solution to show.";

// The note of a run whose best value still rose in the last tenth of its generations; the
// robust search is named to a run of the genetic algorithm.
std::string StillImprovingNote(bool robust);

// What the gauge says while the best point is refined.
inline constexpr const char* RefiningPhase = "Refining the best point";

class TEngine {
public:
    // `random` is the program's one generator.
    explicit TEngine(Random& random);

    // One optimisation run of `problem`, which tells `callbacks` of its formulas, its progress
    // and its results as it goes and polls Escape through them. With "Continue run" it goes on
    // from the last run for MaxItr more generations; the caller has made sure that
    // ContinueRefusal allows it. With "Refine the best point" a completed run ends with the
    // refinement of its best. A run that ends without any individual meeting the constraints
    // says so in the report's messages.
    RunReport ExecutionGA(const Problem& problem, const RunCallbacks& callbacks);
    // Runs from now on record their progress into `log` (none: nullptr), which must outlive
    // them.
    void recordProgress(ProgressLog* log) { progress_ = log; }

    // Why a run of `problem` cannot go on from the last one; nothing when it can.
    std::optional<std::string> ContinueRefusal(const Problem& problem) const;

    // The state the last run left; null before the first run.
    const RunState* lastRun() const { return last_.get(); }

private:
    Random& random_;
    std::unique_ptr<RunState> last_;
    Problem lastProblem_;  // the problem of the run that the last run continues, or its own
    bool lastStopped_ = false;  // the last run ended with an error: its state is incomplete
    ProgressLog* progress_ = nullptr;
};

}  // namespace zolva
