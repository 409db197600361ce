#pragma once
// The formula warnings of Zolva's windows, each led by the formula it is about ("Function: ...").
// The main window and zolva-batch warn about the problem as Solve reads it; the formula window
// about the formulas it shows.
#include <string>
#include <utility>
#include <vector>

#include "zolva/engine/Problem.h"
#include "zolva/expression/FaultPlaces.h"
#include "zolva/handlers/DisplayElements.h"

namespace zolva {

// The function, the constraints in use and the bounds of the unknowns that the function uses.
std::vector<std::string> problemWarnings(const DisplayElements& elements);

// The function and the two constraints of the formula window.
std::vector<std::string> equationWarnings(const EquationElements& equation);

// Formulas by the names that messages give them: "Function", "Constraint 1", "Max X"...
using NamedFormulas = std::vector<std::pair<std::string, std::string>>;

// The function and the constraints in use of `problem`, in the order a run compiles them.
NamedFormulas runFormulas(const Problem& problem);

// `message`, about an error of `kind` in one of `formulas`, followed by where it arises: the
// first formula with a spot that finds it whatever the values; failing that, every formula with
// operations that find it at some values.
std::string placedMessage(const std::string& message, FaultKind kind,
                          const NamedFormulas& formulas);

// An evaluation's messages about one of `formulas`, with the place of the error added to
// FormulaWarning.
std::vector<std::string> placedMessages(std::vector<std::string> messages,
                                        const NamedFormulas& formulas);

// Inside a catch block of an error in one of `formulas`: throws the error again with its place
// added to its message and to the messages before it (a ")" without "(" or a floating-point
// fault); any other error as it is.
[[noreturn]] void rethrowWithPlace(const NamedFormulas& formulas);

}  // namespace zolva
