#include "zolva/engine/CompiledRun.h"

#include "zolva/engine/ConstraintMethodTable.h"
#include "zolva/expression/Equation.h"

namespace zolva {

namespace {

void compile(const std::string& formula, Field& rpnField, TokenList& rpn)
{
    std::string rpnText;
    StdToRPlshN(formula, rpnText, rpn);
    rpnField.setText(rpnText);
}

TRpnSet compileFormulas(const Problem& problem, const EquationElements& equation)
{
    const std::array<ConstraintText, 2>& k = problem.constraints;
    equation.EditFunctEqn.setText(problem.function);
    equation.EditCnst1Eqn.setText(k[0].formula);
    equation.EditCnst2Eqn.setText(k[1].formula);
    equation.EditCnst1RHV.setText(k[0].rightHand);
    equation.EditCnst2RHV.setText(k[1].rightHand);

    TRpnSet rpn;
    compile(problem.function, equation.EditFunctRPN, rpn[0]);
    if (k[0].used)
        compile(k[0].formula, equation.EditCnst1RPN, rpn[1]);
    if (k[1].used)
        compile(k[1].formula, equation.EditCnst2RPN, rpn[2]);
    return rpn;
}

}  // namespace

CompiledRun::CompiledRun(const Problem& problem, const EquationElements& equation)
    : rpn_(compileFormulas(problem, equation)), function_(rpn_[0]),
      constraints_(rpn_, {problem.constraints[0].used, problem.constraints[1].used},
                   {problem.constraints[0].rightHand, problem.constraints[1].rightHand}),
      method_(problem.method)
{}

ConstraintMethod SelectedMethod(const RadioGroup& group)
{
    return methodOfItem(group.itemIndex());
}

}  // namespace zolva
