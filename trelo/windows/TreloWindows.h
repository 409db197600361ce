#pragma once
// Trelo's windows in the order the program creates them: the main window, then the hidden
// graph, connection and help windows, wired to the main window's menus.
#include "trelo/windows/TDisplay.h"
#include "trelo/windows/TDraw.h"
#include "trelo/windows/TGraph.h"
#include "trelo/windows/THelp.h"

namespace trelo {

class TreloWindows {
public:
    explicit TreloWindows(TDisplay::Services services = {});
    TreloWindows(const TreloWindows&) = delete;
    TreloWindows& operator=(const TreloWindows&) = delete;

    TDisplay Display;
    TGraph Graph;
    TDraw Draw;
    THelp Help;
};

}  // namespace trelo
