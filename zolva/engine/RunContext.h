#pragma once
// What the steps of one run share besides the run's tables.
#include "platform/Random.h"
#include "zolva/engine/ConstraintSet.h"
#include "zolva/engine/EngineTypes.h"
#include "zolva/expression/CompiledFormula.h"

namespace zolva {

struct RunContext {
    const RunConditions& conditions;
    UnknownsList unknowns;
    ConstraintMethod method;
    const CompiledFormula& function;
    ConstraintSet& constraints;
    Random& random;
};

}  // namespace zolva
