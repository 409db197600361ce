#pragma once
// What a run gives back to the window, the history and the batch runner.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zolva/engine/EngineTypes.h"
#include "zolva/expression/Unknowns.h"

namespace zolva {

// How the generations of a run ended.
enum class RunEnd { Completed, Escaped, Stopped };

// A result as the run showed it: the value and the unknowns' values by slot of `unknowns`.
struct RunResult {
    int count = 0;  // unknowns in use
    Extended value = 0;
    TUkwValues point{};
    UnknownsList unknowns{};
};

struct RunReport {
    // The result the run showed last; none when it showed none. The refined point when the run
    // was refined.
    std::optional<RunResult> result;
    RunEnd end = RunEnd::Completed;
    // The maximum generation of one run from `seed` that repeats this one: a continued run
    // counts the generations of the runs it continues.
    int generations = 0;
    int lastGeneration = 0;  // the last generation bred (in part, when the run stopped)
    std::uint32_t seed = 0;  // the seed the run (or the first run it continues) began from
    // Function evaluations this run used: the population times the generations it evaluated
    // whole, those of a generation that a fault stopped (the failing one included), plus the
    // refinement's trial points.
    long long evaluations = 0;
    bool continued = false;  // went on from the run before
    bool refined = false;  // the result is the refined best point
    bool robust = false;  // searched by the robust search
    bool refineEscaped = false;  // Escape stopped the refinement
    // What the run has to tell the user, in order: the messages of the fault that stopped it, or
    // that no individual met the constraints.
    std::vector<std::string> messages;
    // What the run has to tell beside its result, without stopping anyone: that its best value
    // still rose in the last tenth of its generations, and what may find a better one.
    std::vector<std::string> notes;
};

}  // namespace zolva
