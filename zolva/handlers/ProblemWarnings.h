#pragma once
// The formula warnings of Zolva's windows, each led by the formula it is about ("Function: ...").
// The main window and zolva-batch warn about the problem as Solve reads it; the formula window
// about the formulas it shows.
#include <string>
#include <vector>

#include "zolva/handlers/DisplayElements.h"

namespace zolva {

// The function, the constraints in use and the bounds of the unknowns that the function uses.
std::vector<std::string> problemWarnings(const DisplayElements& elements);

// The function and the two constraints of the formula window.
std::vector<std::string> equationWarnings(const EquationElements& equation);

}  // namespace zolva
