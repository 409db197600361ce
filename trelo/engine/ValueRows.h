#pragma once
// Rows of numbers on the data's raw scale, indexed from 0: samples, rows to estimate, estimates.
#include <vector>

#include "platform/Extended.h"

namespace trelo {

using ValueRows = std::vector<std::vector<Extended>>;

}  // namespace trelo
