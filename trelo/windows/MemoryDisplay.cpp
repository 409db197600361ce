/*
 * Builds the in-memory window in dependency order: controls from their entries, elements bound
 * over them, then the engine over the elements and the handlers over both.
 */
#include "trelo/windows/MemoryDisplay.h"

namespace trelo {

namespace {

struct MakeInMemory {
    std::tuple<std::string> field(const ControlEntry& entry) const { return {entry.initial}; }
    std::tuple<> checkBox(const ControlEntry&) const { return {}; }
    std::tuple<> memo(const ControlEntry&) const { return {}; }
};

}  // namespace

MemoryDisplay::MemoryDisplay()
    : controls_(MakeInMemory{}), elements_(bindDisplay(controls_, Gauge1, Fitting1, dialogs, Curve))
{
    elements_.MemoLoadData.setLines({""});
    elements_.MemoResults.setLines({""});
    Fitting1.setEnabled(false);
    engine = std::make_unique<TEngine>(elements_.engine(), random);
    handlers = std::make_unique<DisplayHandlers>(elements_, *engine, typedWork(controls_));
    // Wired last, since the click calls into handlers, which must exist by then.
    controls_.checkBoxOf("CheckBox1").onClick = [this] { handlers->fixHiddenNode(); };
}

}  // namespace trelo
