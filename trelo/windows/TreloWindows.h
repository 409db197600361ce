#pragma once
// Trelo's windows in the order the program creates them: the main window, then the hidden
// graph, connection and help windows, wired to the main window's menus.
#include "TDisplay.h"
#include "TDraw.h"
#include "TGraph.h"
#include "THelp.h"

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
