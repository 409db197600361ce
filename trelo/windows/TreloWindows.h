#pragma once
// Trelo's windows in the order the program creates them: the main window, then the hidden
// graph, connection, help and training-curve windows, wired to the main window's menus.
#include "trelo/windows/TCurve.h"
#include "trelo/windows/TDisplay.h"
#include "trelo/windows/TDraw.h"
#include "trelo/windows/TGraph.h"
#include "trelo/windows/THelp.h"
#include "trelo/windows/TResponse.h"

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
    TCurve Curve;
    TResponse Response;
};

}  // namespace trelo
