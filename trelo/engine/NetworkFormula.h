#pragma once
// A trained network's estimate of one output as a formula of its inputs x, y, z, u, v in the
// data's own units, for an optimiser that reads formulas: the inputs' range normalisation, both
// layers with their bias node, the node function and the output's scale written out. Every
// operation stands in the order the engine computes it and every number in full, so a reader
// with the engine's arithmetic gets the engine's estimate.
#include <string>

#include "platform/Extended.h"
#include "trelo/engine/Network.h"

namespace trelo {

// The most inputs a formula names: x, y, z, u and v.
inline constexpr int FormulaInputLimit = 5;

// What the estimate takes besides the network, as Estimate takes it.
struct NodeFunction {
    Extended Coef = 1;  // gain of the node function
    Extended Thr = 0;  // threshold of the node function
    Extended Bias = 0;  // value of the bias nodes (0 without them)
};

// The estimate of output `output` (1-based) of `n`, or its negative when `negated`. The network
// has 1 to FormulaInputLimit inputs, every input a range (MaxX above MinX) and `output` exists.
std::string networkFormula(const Network& n, const NodeFunction& f, int output, bool negated);

}  // namespace trelo
