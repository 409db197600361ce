#pragma once
// The formulas of one run, compiled from its problem when the run starts, and its constraint
// method.
#include <functional>
#include <string>

#include "platform/Random.h"
#include "zolva/engine/ConstraintSet.h"
#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/Problem.h"
#include "zolva/engine/RunContext.h"
#include "zolva/expression/CompiledFormula.h"

namespace zolva {

// Formula k compiled (0 the function, 1 and 2 the constraints), with its RPN text.
using FormulaCompiled = std::function<void(int k, const std::string& rpnText)>;

class CompiledRun {
public:
    // Compiles the function, then the constraints in use, telling `compiled` of each as it is
    // done; a formula that does not convert throws FormulaError.
    CompiledRun(const Problem& problem, const FormulaCompiled& compiled);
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

}  // namespace zolva
