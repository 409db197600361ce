#pragma once
// Trelo's main window in memory, as it opens: every field "0" but the learning rate "0.3" and
// the momentum "0.0", both memos one empty line, every check box clear, "Fitting" disabled, an
// empty training curve. It owns the program's generator, engine and handlers, wired as the window
// wires them; the batch runner, the tests and the benchmark use it.
#include <memory>

#include "platform/MemoryElements.h"
#include "trelo/windows/DisplayHandlers.h"
#include "trelo/windows/LearningRates.h"

namespace trelo {

class MemoryDisplay {
public:
    MemoryDisplay();
    MemoryDisplay(const MemoryDisplay&) = delete;
    MemoryDisplay& operator=(const MemoryDisplay&) = delete;

    MemoryField EditNofIpNd{"0"}, EditNofHdNd{"0"}, EditNofOpNd{"0"}, EditThrshld{"0"},
        EditTolranc{"0"}, EditMaxIter{"0"}, EditNofData{"0"}, EditNofEstm{"0"}, EditErrorNorm{"0"},
        EditLbIter{"0"}, EditCoefSgm{"0"}, EditRlxParm{DefaultLearningRate},
        EditAccParm{DefaultMomentum}, EditIterInc{"0"};
    MemoryCheckBox CheckBox1, CheckBox2, CBPerPass;
    MemoryMemo MemoLoadData, MemoResults;
    MemoryGauge Gauge1;
    MemoryControl Fitting1;
    ScriptedDialogs dialogs;
    MemoryCurve Curve;

    DisplayElements elements();

    Random random;
    // The engine's tables are large: kept on the heap so a MemoryDisplay fits on any stack.
    std::unique_ptr<TEngine> engine;
    std::unique_ptr<DisplayHandlers> handlers;
};

}  // namespace trelo
