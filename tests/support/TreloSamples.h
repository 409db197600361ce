#pragma once
// Supervised sample lines for Trelo's tests and benchmark: inputs drawn in 0..1 from a seed, and
// outputs that follow from them, so that a network can learn them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Random.h"

namespace trelo {

// `rows` lines of `inputs` values followed by `outputs` values: output k is
// (x1 + ... + xn + k x1) / (n + k).
inline std::vector<std::string> learnableSamples(int rows, int inputs, int outputs,
                                                 std::uint32_t seed)
{
    Random values;
    values.setSeed(seed);
    std::vector<std::string> lines;
    for (int r = 0; r < rows; ++r) {
        std::vector<double> x;
        std::string line;
        for (int i = 0; i < inputs; ++i) {
            x.push_back(static_cast<double>(values.nextReal()));
            line += (i ? "," : "") + std::to_string(x.back());
        }
        double sum = 0;
        for (const double v : x)
            sum += v;
        for (int k = 1; k <= outputs; ++k)
            line += "," + std::to_string((sum + k * x[0]) / (inputs + k));
        lines.push_back(line);
    }
    return lines;
}

}  // namespace trelo
