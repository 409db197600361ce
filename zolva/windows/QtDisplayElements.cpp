#include "zolva/windows/QtDisplayElements.h"

#include "shared/VyEdit/TVyEdit.h"
#include "zolva/windows/EquationWindow.h"

namespace zolva {

QtDisplayElements::QtDisplayElements(const DisplayControls& c, const TEquation& equation,
                                     UserDialogs& dialogs)
    : CBCnstrnt1_(*c.CBCnstrnt1), CBCnstrnt2_(*c.CBCnstrnt2), RGCnstMthd_(*c.RGCnstMthdItems),
      CBContinue_(*c.CBContinue), CBRefine_(*c.CBRefine), CBRobust_(*c.CBRobust), Gauge1_(*c.Gauge1)
{
    std::array<Field*, 5> maxVal{}, minVal{}, solutn{};
    for (int row = 0; row < 5; ++row) {
        maxVal[row] = &field(c.EditMaxVal[row]);
        minVal[row] = &field(c.EditMinVal[row]);
        solutn[row] = &field(c.EditSolutn[row]);
    }
    const EquationElements formulas{field(equation.EditFunctEqn), field(equation.EditFunctRPN),
                                    field(equation.EditCnst1Eqn), field(equation.EditCnst1RPN),
                                    field(equation.EditCnst1RHV), field(equation.EditCnst2Eqn),
                                    field(equation.EditCnst2RPN), field(equation.EditCnst2RHV)};
    elements_.reset(new DisplayElements{field(c.EditFunctEqn),
                                        field(c.EditCnst1Eqn),
                                        field(c.EditCnst1RHV),
                                        field(c.EditCnst2Eqn),
                                        field(c.EditCnst2RHV),
                                        field(c.EditNofPop),
                                        field(c.EditNofGen),
                                        field(c.EditMaxItr),
                                        field(c.EditPrbCrs),
                                        field(c.EditPrbMut),
                                        field(c.EditNofUkw),
                                        field(c.EditBestVal),
                                        maxVal,
                                        minVal,
                                        solutn,
                                        CBCnstrnt1_,
                                        CBCnstrnt2_,
                                        RGCnstMthd_,
                                        CBContinue_,
                                        CBRefine_,
                                        CBRobust_,
                                        Gauge1_,
                                        formulas,
                                        dialogs});
}

}  // namespace zolva
