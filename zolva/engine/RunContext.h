#pragma once
// What the steps of one run share besides the run's tables.
#include "CompiledFormula.h"
#include "ConstraintSet.h"
#include "Elements.h"
#include "EngineTypes.h"
#include "Random.h"

struct RunContext {
    const RunConditions& conditions;
    UnknownsList unknowns;
    ConstraintMethod method;
    const CompiledFormula& function;
    ConstraintSet& constraints;
    Random& random;
    UserDialogs& dialogs;
};
