#pragma once
// Best Setting: the inputs that maximise (or minimise) a network's estimate, found by Zolva's
// robust search with refinement on the very problem Export as Zolva Problem writes, run here
// in-process from a given seed, so that Zolva opening the exported file with that seed finds the
// same numbers.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Extended.h"

namespace trelo {

// The seed of a best setting's search when none is given.
inline constexpr std::uint32_t BestSettingSeed = 1;

struct BestSetting {
    Extended value = 0;  // the estimate there (not negated for a minimum)
    std::vector<Extended> point;  // one value per input
    std::string error;  // what stopped the search; nothing else is set then
};

// Solves the problem file's text `problemText` (Export as Zolva Problem's) from `seed`; the
// function is minus the estimate when `minimised`.
BestSetting searchBestSetting(const std::string& problemText, bool minimised, std::uint32_t seed);

}  // namespace trelo
