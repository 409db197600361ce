#pragma once
// Zolva's two windows in memory, for zolva-batch, the tests and the benchmarks: the main window's
// fields, check boxes and constraint method made from its table (every field empty, every box
// clear, the method the default, as the window opens), and the formula window's fields.
#include "shared/Logic/MemoryElements.h"
#include "shared/Logic/WorkBaseline.h"
#include "zolva/handlers/DisplayElements.h"
#include "zolva/handlers/DisplayTable.h"

namespace zolva {

class MemoryDisplay {
public:
    MemoryDisplay();
    MemoryDisplay(const MemoryDisplay&) = delete;
    MemoryDisplay& operator=(const MemoryDisplay&) = delete;

    // The main window's table elements by their names, the gauge, the formula window and the
    // dialogs.
    const DisplayElements& elements() const { return elements_; }
    // The main window's inputs whose change would lose typed work.
    const WorkBaseline::Inputs& typedWork() const { return typedWork_; }

    MemoryGauge Gauge1;
    struct {
        MemoryField EditFunctEqn, EditFunctRPN, EditCnst1Eqn, EditCnst1RPN, EditCnst1RHV;
        MemoryField EditCnst2Eqn, EditCnst2RPN, EditCnst2RHV;
    } Equation;
    ScriptedDialogs dialogs;

private:
    ElementsByName<MemoryField, MemoryCheckBox, MemoryRadioGroup> controls_;
    DisplayElements elements_;
    WorkBaseline::Inputs typedWork_;
};

}  // namespace zolva
