#pragma once
// How a fresh run draws the weights: each from [0, 1), or symmetric around 0 within a bound that
// shrinks with the number of inputs of the node the weight leads to.
#include <optional>
#include <string>

namespace trelo {

enum class InitialWeights { ZeroToOne, Scaled };

// The names of the choice in condition files, network files and trelo-batch's --init.
inline constexpr const char* InitialWeightsLabel = "InitialWeights";
std::string initialWeightsName(InitialWeights choice);  // "classic" or "scaled"
std::optional<InitialWeights> initialWeightsNamed(const std::string& name);

}  // namespace trelo
