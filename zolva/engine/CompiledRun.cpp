/*
 * Compiles the function and the constraints in use into RPN once, telling the caller of each, then
 * builds the run's compiled function, its constraint set over the same RPN, and keeps its
 * constraint method.
 */
#include "zolva/engine/CompiledRun.h"

#include "zolva/expression/Equation.h"

namespace zolva {

namespace {

TRpnSet compileFormulas(const Problem& problem, const FormulaCompiled& compiled)
{
    const std::array<std::string, 3> formulas{problem.function, problem.constraints[0].formula,
                                              problem.constraints[1].formula};
    // Slot 0, the function, is always compiled; slots 1 and 2 only when their constraint is used,
    // so an unused slot keeps its default RPN.
    const std::array<bool, 3> inUse{true, problem.constraints[0].used, problem.constraints[1].used};
    TRpnSet rpn;
    for (int k = 0; k < 3; ++k) {
        if (!inUse[k])
            continue;
        std::string rpnText;
        StdToRPlshN(formulas[k], rpnText, rpn[k]);
        compiled(k, rpnText);
    }
    return rpn;
}

}  // namespace

// rpn_ is declared before function_ and constraints_, so it is filled before they are built from
// it; reordering those members would build them from an empty set.
CompiledRun::CompiledRun(const Problem& problem, const FormulaCompiled& compiled)
    : rpn_(compileFormulas(problem, compiled)), function_(rpn_[0]),
      constraints_(rpn_, {problem.constraints[0].used, problem.constraints[1].used},
                   {problem.constraints[0].rightHand, problem.constraints[1].rightHand},
                   problem.names.rightHands),
      method_(problem.method)
{}

}  // namespace zolva
