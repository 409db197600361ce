#pragma once
// The constraints of one run: the compiled formulas of those in force, and their right-hand
// values, converted from their texts when first needed.
#include <array>
#include <optional>
#include <string>

#include "zolva/engine/EngineTypes.h"
#include "zolva/engine/FieldCaptions.h"
#include "zolva/expression/CompiledFormula.h"

namespace zolva {

class ConstraintSet {
public:
    // `inUse[k - 1]` tells whether constraint k (1 or 2) is in force; its formula is formula k of
    // `rpn` and its right-hand value `rightHandTexts[k - 1]`, which a conversion error names
    // `rightHandNames[k - 1]`.
    ConstraintSet(const TRpnSet& rpn, std::array<bool, 2> inUse,
                  std::array<std::string, 2> rightHandTexts,
                  std::array<std::string, 2> rightHandNames = {rightHandCaption(1),
                                                               rightHandCaption(2)});

    bool inUse(int k) const { return formulas_[k - 1].has_value(); }
    const CompiledFormula& formula(int k) const { return *formulas_[k - 1]; }

    // The right-hand values: those of the constraints in force are converted from their texts at
    // the first call (a conversion error then ends the run); the others are 0.
    const std::array<Extended, 2>& rightHands();

private:
    std::array<std::optional<CompiledFormula>, 2> formulas_;
    std::array<std::string, 2> rightHandTexts_;
    std::array<std::string, 2> rightHandNames_;
    std::optional<std::array<Extended, 2>> rightHands_;
};

}  // namespace zolva
