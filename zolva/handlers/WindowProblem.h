#pragma once
// The problem that Solve reads from the main window once and hands to the engine.
#include <optional>
#include <string>
#include <vector>

#include "zolva/engine/Problem.h"
#include "zolva/handlers/DisplayElements.h"
#include "zolva/handlers/FieldPlaces.h"

namespace zolva {

// Builds the unknowns list from the function's text and writes its length into EditNofUkw.
UnknownsList FunctnCnfrm(const DisplayElements& elements);

// Reads the problem in the order of Solve's steps: the unknowns (FunctnCnfrm); the six
// condition fields, limited, with a limited value written back into its field (CndtConfirm);
// the check that the three counts are at least 1; the bounds of the unknowns in use, each a
// formula of numbers evaluated by the expression engine (RangConfirm); then the formulas, the
// method and the options. Nothing, after a message naming the field, when a count is below 1, a
// bound of an unknown in use is blank or uses an unknown, or a Min lies above its Max. Messages
// name a field as `places` does, with the problem file's line while it holds the loaded text.
std::optional<Problem> readWindowProblem(const DisplayElements& elements,
                                         const FieldPlaces& places);

inline constexpr const char* NoFunctionMessage =
    "There is no function to maximise: type one after Maximize.";

// Whether the function field holds nothing but blanks.
bool functionIsEmpty(const DisplayElements& elements);

// The numbers (1, 2) of the constraints in use that no constraint method applies.
std::vector<int> unappliedConstraints(const DisplayElements& elements);

// The method of RGCnstMthd's item; no item (or an unknown one) applies no constraints.
ConstraintMethod SelectedMethod(const RadioGroup& group);

// "Constraint 1 is", "Constraints 1 and 2 are": the subject of a sentence on `numbers`.
std::string constraintsSubject(const std::vector<int>& numbers);

}  // namespace zolva
