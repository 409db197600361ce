#pragma once
// The main window's elements by their names, as the handler logic sees them: the engine's, and
// the menu item that the handlers enable.
#include "trelo/engine/EngineElements.h"

namespace trelo {

struct DisplayElements : EngineElements {
    Control& Fitting1;  // menu item "Fitting"
    // "Stop when the held-out error has not improved for" EditPatience "measurements"
    CheckBox& CBEarlyStop;
    Field& EditPatience;

    // The part of the window that the engine uses.
    EngineElements engine() const { return *this; }
};

}  // namespace trelo
