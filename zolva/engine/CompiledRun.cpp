#include "zolva/engine/CompiledRun.h"

#include "zolva/expression/Equation.h"

namespace zolva {

namespace {

void compile(const std::string& formula, Field& rpnField, TokenList& rpn)
{
    std::string rpnText;
    StdToRPlshN(formula, rpnText, rpn);
    rpnField.setText(rpnText);
}

TRpnSet compileFormulas(const DisplayElements& elements)
{
    const EquationElements& equation = elements.Equation;
    equation.EditFunctEqn.setText(elements.EditFunctEqn.text());
    equation.EditCnst1Eqn.setText(elements.EditCnst1Eqn.text());
    equation.EditCnst2Eqn.setText(elements.EditCnst2Eqn.text());
    equation.EditCnst1RHV.setText(elements.EditCnst1RHV.text());
    equation.EditCnst2RHV.setText(elements.EditCnst2RHV.text());

    TRpnSet rpn;
    compile(elements.EditFunctEqn.text(), equation.EditFunctRPN, rpn[0]);
    if (elements.CBCnstrnt1.checked())
        compile(elements.EditCnst1Eqn.text(), equation.EditCnst1RPN, rpn[1]);
    if (elements.CBCnstrnt2.checked())
        compile(elements.EditCnst2Eqn.text(), equation.EditCnst2RPN, rpn[2]);
    return rpn;
}

}  // namespace

CompiledRun::CompiledRun(const DisplayElements& elements)
    : rpn_(compileFormulas(elements)), function_(rpn_[0]),
      constraints_(rpn_, {elements.CBCnstrnt1.checked(), elements.CBCnstrnt2.checked()},
                   {&elements.EditCnst1RHV, &elements.EditCnst2RHV}),
      method_(SelectedMethod(elements.RGCnstMthd))
{}

ConstraintMethod SelectedMethod(const RadioGroup& group)
{
    switch (group.itemIndex()) {
    case 0:
        return ConstraintMethod::Penalty;
    case 1:
        return ConstraintMethod::Discard;
    case 2:
        return ConstraintMethod::Graded;
    default:
        return ConstraintMethod::None;
    }
}

}  // namespace zolva
