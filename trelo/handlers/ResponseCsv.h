#pragma once
// The response profiles, the map's grid and the best setting as trelo-batch writes and prints
// them: every number in full, and the distance to the nearest training row where rows are known.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "trelo/engine/ResponseGrid.h"
#include "trelo/handlers/BestSetting.h"
#include "trelo/handlers/ResponseRows.h"

namespace trelo {

// What the lines name: the inputs and the output.
struct ResponseNames {
    std::vector<std::string> inputs;
    std::string output;
};

// "input,<inputs...>,<output> estimate[,distance]", then one line per swept value: the swept
// input's name and the whole point.
std::vector<std::string> profileLines(const ResponseModel& model, std::span<const Extended> point,
                                      int steps, const ResponseNames& names,
                                      const ValueRows& training);

// "<across>,<up>,<output> estimate[,distance]", then one line per grid point, row after row.
std::vector<std::string> mapLines(const ResponseModel& model, std::span<const Extended> point,
                                  int across, int up, int steps, const ResponseNames& names,
                                  const ValueRows& training);

// The best setting's lines: "Best setting: <output> estimate = V", "<input> = V" per input,
// then the nearest training row and its distance, and whether the setting lies outside the
// measured region (farther than `region`).
std::vector<std::string> bestSettingLines(const ResponseModel& model, const BestSetting& best,
                                          const ResponseNames& names, const ValueRows& training,
                                          Extended region);

// "temperature 170.5, time 43.5": each input's name and value, in the fewest digits that read
// back as the value.
std::string pointText(const ResponseNames& names, std::span<const Extended> point);

// The message for a point outside the measured region.
inline constexpr const char* OutsideMeasuredRegion = "outside the measured region";

}  // namespace trelo
