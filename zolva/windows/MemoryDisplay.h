/*
 * Holds every field, check box, radio group and gauge of the main window and the formula window as
 * plain memory objects, so the engine can run without any widgets. `elements()` bundles references
 * and pointers to these members into one `DisplayElements`, the set of controls the engine reads
 * and writes. Results therefore land in the members, where the caller reads them back.
 */
#pragma once
// Zolva's two windows in memory, for zolva-batch and tests. The constraint method starts at
// the default method, as the window opens.
#include "platform/MemoryElements.h"
#include "zolva/engine/ConstraintMethodTable.h"
#include "zolva/engine/DisplayElements.h"

namespace zolva {

struct MemoryDisplay {
    MemoryDisplay() = default;
    // Copying is deleted because `elements()` hands out the members' addresses. A copy would be a
    // second set of fields that an earlier `DisplayElements` does not see.
    MemoryDisplay(const MemoryDisplay&) = delete;
    MemoryDisplay& operator=(const MemoryDisplay&) = delete;

    MemoryField EditFunctEqn, EditCnst1Eqn, EditCnst1RHV, EditCnst2Eqn, EditCnst2RHV;
    MemoryField EditNofPop, EditNofGen, EditMaxItr, EditPrbCrs, EditPrbMut, EditNofUkw;
    MemoryField EditBestVal;
    std::array<MemoryField, 5> EditMaxVal, EditMinVal, EditSolutn;  // by row - 1
    MemoryCheckBox CBCnstrnt1, CBCnstrnt2;
    // The radio group starts at the item index that `itemOfMethod` gives for the default method.
    MemoryRadioGroup RGCnstMthd{itemOfMethod(DefaultConstraintMethod)};
    MemoryCheckBox CBContinue, CBRefine, CBRobust;
    MemoryGauge Gauge1;
    // These fields mirror the formula window. They hold its Reverse Polish texts alongside copies
    // of the formulas and right-hand values.
    struct {
        MemoryField EditFunctEqn, EditFunctRPN, EditCnst1Eqn, EditCnst1RPN, EditCnst1RHV;
        MemoryField EditCnst2Eqn, EditCnst2RPN, EditCnst2RHV;
    } Equation;
    ScriptedDialogs dialogs;

    DisplayElements elements()
    {
        // Each five-row array becomes an array of pointers to its fields, the form
        // `DisplayElements` takes for the bounds and solution rows.
        const auto rows = [](std::array<MemoryField, 5>& fields) {
            return std::array<Field*, 5>{&fields[0], &fields[1], &fields[2], &fields[3],
                                         &fields[4]};
        };
        return DisplayElements{EditFunctEqn,
                               EditCnst1Eqn,
                               EditCnst1RHV,
                               EditCnst2Eqn,
                               EditCnst2RHV,
                               EditNofPop,
                               EditNofGen,
                               EditMaxItr,
                               EditPrbCrs,
                               EditPrbMut,
                               EditNofUkw,
                               EditBestVal,
                               rows(EditMaxVal),
                               rows(EditMinVal),
                               rows(EditSolutn),
                               CBCnstrnt1,
                               CBCnstrnt2,
                               RGCnstMthd,
                               CBContinue,
                               CBRefine,
                               CBRobust,
                               Gauge1,
                               EquationElements{Equation.EditFunctEqn, Equation.EditFunctRPN,
                                                Equation.EditCnst1Eqn, Equation.EditCnst1RPN,
                                                Equation.EditCnst1RHV, Equation.EditCnst2Eqn,
                                                Equation.EditCnst2RPN, Equation.EditCnst2RHV},
                               dialogs};
    }
};

}  // namespace zolva
