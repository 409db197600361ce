/*
 * Builds both windows in memory. MakeInMemory makes each table control, and the result is bound
 * with the gauge, the formula fields and the dialogs into elements_. typedWork_ is then taken from
 * the same controls. Members are built in declaration order, so controls_ must stay declared
 * before the two members that read it.
 */
#include "zolva/handlers/MemoryDisplay.h"

#include <tuple>

#include "zolva/handlers/ConstraintMethodTable.h"

namespace zolva {

namespace {

// Returns each control kind's extra constructor arguments: none for fields and boxes, and the
// default method's item for the radio group.
struct MakeInMemory {
    std::tuple<> field(const ControlEntry&) const { return {}; }
    std::tuple<> checkBox(const ControlEntry&) const { return {}; }
    std::tuple<int> radioGroup(const ControlEntry&) const
    {
        return {itemOfMethod(DefaultConstraintMethod)};
    }
};

}  // namespace

MemoryDisplay::MemoryDisplay()
    : controls_(MakeInMemory{}),
      elements_(bindDisplay(controls_, Gauge1,
                            EquationElements{Equation.EditFunctEqn, Equation.EditFunctRPN,
                                             Equation.EditCnst1Eqn, Equation.EditCnst1RPN,
                                             Equation.EditCnst1RHV, Equation.EditCnst2Eqn,
                                             Equation.EditCnst2RPN, Equation.EditCnst2RHV},
                            dialogs)),
      typedWork_(zolva::typedWork(controls_))
{}

}  // namespace zolva
