#pragma once
// How a run reaches its caller while it goes on: the formulas it compiled, how far it has come,
// the Escape key and the results to show. The handler logic shows what the callbacks say.
#include <functional>
#include <string>

#include "zolva/engine/CompiledRun.h"
#include "zolva/engine/RunReport.h"

namespace zolva {

// How far a run has come, for its gauge: the percentage of its generations, or a phase of its
// own whose text the gauge shows in place of the percentage.
struct RunProgress {
    int percent = 0;
    std::string phase;  // empty during the generations
};

struct RunCallbacks {
    // The function's RPN text, then each constraint's in use, as the run starts: a formula the
    // run cannot convert ends it with a FormulaError after the texts of those before it.
    FormulaCompiled compiled;
    // Each generation's percentage (the same one again, too), and the refinement's phase.
    std::function<void(const RunProgress&)> progress;
    // Polled once per generation and once per sweep of the refinement: whether Escape was pressed
    // since the last poll.
    std::function<bool()> escapePressed;
    // A best solution to show: after every 100th generation, after the last one counted and after
    // the refinement.
    std::function<void(const RunResult&)> result;
};

}  // namespace zolva
