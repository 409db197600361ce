#pragma once
// The learning rate and momentum fields: their texts when the window opens and after All Clear,
// and the check before training.
#include <optional>
#include <string>

#include "shared/Logic/Elements.h"

namespace trelo {

inline constexpr const char* DefaultLearningRate = "0.3";
inline constexpr const char* DefaultMomentum = "0.0";

// The message that refuses the fields, naming the one at fault: a learning rate that is not a
// number above 0, a momentum that is not a number from 0 (included) to 1 (excluded).
// Messages name the fields by their captions, or by `rateName` and `momentumName`.
std::optional<std::string> refuseRates(const Field& EditRlxParm, const Field& EditAccParm);
std::optional<std::string> refuseRates(const Field& EditRlxParm, const std::string& rateName,
                                       const Field& EditAccParm, const std::string& momentumName);

}  // namespace trelo
