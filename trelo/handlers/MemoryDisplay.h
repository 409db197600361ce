#pragma once
// Trelo's main window in memory, as it opens: its fields, check boxes and memos made from the
// window's table (every field "0" but the learning rate "0.3" and the momentum "0.0", both memos
// one empty line, every check box clear), "Fitting" disabled, an empty training curve. It owns
// the program's generator, engine and handlers, wired as the window wires them; the batch runner,
// the tests and the benchmark use it.
#include <memory>

#include "shared/Logic/MemoryElements.h"
#include "trelo/handlers/DisplayHandlers.h"
#include "trelo/handlers/DisplayTable.h"

namespace trelo {

class MemoryDisplay {
public:
    MemoryDisplay();
    MemoryDisplay(const MemoryDisplay&) = delete;
    MemoryDisplay& operator=(const MemoryDisplay&) = delete;

    // The table's fields, check boxes and memos, by their names.
    const DisplayElements& elements() const { return elements_; }

    MemoryGauge Gauge1;
    MemoryControl Fitting1;
    ScriptedDialogs dialogs;
    MemoryCurve Curve;
    Random random;

private:
    ElementsByName<MemoryField, MemoryCheckBox, MemoryMemo> controls_;
    DisplayElements elements_;

public:
    // The engine's tables are large: kept on the heap so a MemoryDisplay fits on any stack.
    std::unique_ptr<TEngine> engine;
    std::unique_ptr<DisplayHandlers> handlers;
};

}  // namespace trelo
