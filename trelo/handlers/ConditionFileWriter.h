#pragma once
// The window as a condition file: lines 1 to 7 hold the conditions, line 8 a heading with the
// learning rate and momentum, then the
// supervised data, one separator line and the rows to estimate, so that Open file reads it back
// into the same fields and memos.
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "trelo/handlers/DisplayElements.h"

namespace trelo {

// A window that cannot be written as a condition file that reads back the same.
class ConditionFileError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

// The labels on line 8 that the learning rate and the momentum follow ("Samples,LearningRate,
// 0.3,Momentum,0.9"); a line 8 without them leaves both fields as they are.
inline constexpr const char* RateLabels[] = {"LearningRate", "Momentum"};

// ConditionFileError when a supervised data line holds exactly one item: Open file would take it
// for the separator line.
std::vector<std::string> conditionFileLines(const DisplayElements& window);

}  // namespace trelo
