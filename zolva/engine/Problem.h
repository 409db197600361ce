#pragma once
// A problem as Solve hands it to the engine: what the main window held when Solve was pressed,
// with the run conditions limited and the bounds evaluated.
#include <array>
#include <optional>
#include <string>

#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/FieldCaptions.h"
#include "zolva/expression/Unknowns.h"

namespace zolva {

struct ConstraintText {
    bool used = false;  // "Use Constraint k" is ticked
    std::string formula;
    std::string rightHand;

    bool operator==(const ConstraintText&) const = default;
};

// How messages name a problem's formulas and right-hand values: the window's captions, which
// name the problem file's line where the text came from a file.
struct ProblemNames {
    std::string function = "Function";
    std::array<std::string, 2> constraints{"Constraint 1", "Constraint 2"};
    std::array<std::string, 2> rightHands{rightHandCaption(1), rightHandCaption(2)};
};

struct Problem {
    std::string function;
    UnknownsList unknowns{};  // the unknowns the function uses
    std::array<ConstraintText, 2> constraints;  // constraint k at k - 1
    ConstraintMethod method = ConstraintMethod::None;
    RunConditions conditions;  // bounds by slot of `unknowns`
    bool continueRun = false;  // "Continue run"
    bool refine = false;  // "Refine the best point"
    bool robust = false;  // "Robust search"
    ProblemNames names;
};

// What a continuation needs unchanged: a run of `now` cannot go on from a run of `was` when the
// function, the constraints in use, the method, the search, the bounds, the population or the number of
// genes differ. Returns the message that says what changed; nothing when it can go on.
std::optional<std::string> ContinuationChange(const Problem& was, const Problem& now);

}  // namespace zolva
