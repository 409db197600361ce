/*
 * Builds the in-memory main window from the window's table: fields get their initial text and
 * caption, and check boxes and memos get their caption.
 */
#include "trelo/handlers/MemoryDisplay.h"

namespace trelo {

namespace {

// Each element with its initial text and its caption.
struct MakeInMemory {
    std::tuple<std::string, std::string> field(const ControlEntry& entry) const
    {
        return {entry.initial, entry.caption};
    }
    std::tuple<std::string> checkBox(const ControlEntry& entry) const { return {entry.caption}; }
    std::tuple<std::string> memo(const ControlEntry& entry) const { return {entry.caption}; }
};

}  // namespace

// controls_ is declared before elements_, so it is built first and bindDisplay can bind to it.
MemoryDisplay::MemoryDisplay()
    : controls_(MakeInMemory{}), elements_(bindDisplay(controls_, Gauge1, Fitting1, dialogs, Curve))
{
    elements_.MemoLoadData.setLines({""});
    elements_.MemoResults.setLines({""});
    Fitting1.setEnabled(false);
    engine = std::make_unique<TEngine>(random);
    handlers = std::make_unique<DisplayHandlers>(elements_, *engine, typedWork(controls_));
    // The handlers exist only from the line before, so this click wiring has to come last.
    controls_.of<MemoryCheckBox>("CheckBox1").onClick = [this] { handlers->fixHiddenNode(); };
}

}  // namespace trelo
