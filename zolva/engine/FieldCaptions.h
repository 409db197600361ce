#pragma once
// The captions of the main window's number fields. The window sets the labels of the conditions
// frame from this table, and a field that does not convert is named by its caption.
#include <array>
#include <string>
#include <string_view>

namespace zolva {

// The labels of the conditions frame, in their rows; "\r" breaks a label into two lines.
enum class ConditionRow { NofPop, NofGen, MaxItr, PrbCrs, PrbMut, NofUkw };
inline constexpr std::array<const char*, 6> ConditionLabels{
    "Number of Population\r",     "Number of Genes\r(digits)", "Maximum Generation\r(Iteration)",
    "Probability of \rCrossover", "Probability of \rMutation", "Number of Unkown\rVariables"};

// A label on one line: "Number of Genes (digits)".
std::string captionOf(std::string_view label);
std::string captionOf(ConditionRow row);

// The right-hand value of constraint k (1 or 2): "Constraint 1 (right-hand value)".
std::string rightHandCaption(int k);

}  // namespace zolva
