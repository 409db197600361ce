#pragma once
// The formulas of one run, compiled from its problem when the run starts, and its constraint
// method.
#include "platform/Random.h"
#include "zolva/engine/ConstraintSet.h"
#include "zolva/engine/DisplayElements.h"
#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/Problem.h"
#include "zolva/engine/RunContext.h"
#include "zolva/expression/CompiledFormula.h"

namespace zolva {

class CompiledRun {
public:
    // Copies the formulas and right-hand texts into the formula window, then compiles the
    // function and the constraints in use, writing their RPN texts there.
    CompiledRun(const Problem& problem, const EquationElements& equation);
    CompiledRun(const CompiledRun&) = delete;
    CompiledRun& operator=(const CompiledRun&) = delete;

    ConstraintMethod method() const { return method_; }
    const ConstraintSet& constraints() const { return constraints_; }

    RunContext context(const RunConditions& c, UnknownsList unknowns, Random& random)
    {
        return RunContext{c, unknowns, method_, function_, constraints_, random};
    }

private:
    TRpnSet rpn_;
    CompiledFormula function_;
    ConstraintSet constraints_;
    ConstraintMethod method_;
};

// The method of RGCnstMthd's item; no item (or an unknown one) applies no constraints.
ConstraintMethod SelectedMethod(const RadioGroup& group);

}  // namespace zolva
