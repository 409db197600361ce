/*
 * Keeps a compiled formula for each constraint in force and turns the right-hand texts into
 * numbers on first demand, caching that array for later calls.
 */
#include "zolva/engine/ConstraintSet.h"

#include "platform/NamedNumbers.h"

namespace zolva {

ConstraintSet::ConstraintSet(const TRpnSet& rpn, std::array<bool, 2> inUse,
                             std::array<std::string, 2> rightHandTexts,
                             std::array<std::string, 2> rightHandNames)
    : rightHandTexts_(std::move(rightHandTexts)), rightHandNames_(std::move(rightHandNames))
{
    // rpn[0] holds the function, so constraint k reads rpn[k] but fills slot k - 1.
    for (int k = 1; k <= 2; ++k)
        if (inUse[k - 1])
            formulas_[k - 1].emplace(rpn[k]);
}

const std::array<Extended, 2>& ConstraintSet::rightHands()
{
    if (!rightHands_) {
        // Value-initialised, so constraints not in force read 0.
        std::array<Extended, 2> values{};
        for (int k = 1; k <= 2; ++k)
            if (inUse(k))
                values[k - 1] = textToExtended(rightHandTexts_[k - 1], rightHandNames_[k - 1]);
        rightHands_ = values;
    }
    return *rightHands_;
}

}  // namespace zolva
