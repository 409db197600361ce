#pragma once
// The optimiser engine: reads the run conditions and bounds from the main window and runs the
// genetic algorithm. It keeps the conditions between a Solve's steps; a run's tables belong to
// the run.
#include <string>

#include "platform/Random.h"
#include "zolva/engine/DisplayElements.h"
#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/GenerationLoop.h"

namespace zolva {

class TEngine {
public:
    TEngine(const DisplayElements& elements, Random& random, SolutionDisplay displaySols);

    // Sets every condition and bound to 0.
    void SetAgainCnd();
    // Reads the six condition fields, limits them and writes limited values back.
    void CndtConfirm();
    // Evaluates the bound fields of the unknowns in use into MinVal and MaxVal.
    void RangConfirm(UnknownsList unknowns);
    // One optimisation run with the conditions and bounds read before.
    RunOutcome ExecutionGA(UnknownsList unknowns);
    // Runs from now on record their progress into `log` (none: nullptr). The log must outlive
    // the engine or be detached.
    void recordProgress(ProgressLog* log) { progress_ = log; }

    const RunConditions& conditions() const { return conditions_; }

private:
    Extended boundValue(const std::string& text, bool& errorFlag) const;

    DisplayElements elements_;
    Random& random_;
    SolutionDisplay displaySols_;
    RunConditions conditions_;
    ProgressLog* progress_ = nullptr;
};

}  // namespace zolva
