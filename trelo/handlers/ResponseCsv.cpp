/*
 * Turns the response model's profiles, map grid and best setting into comma-separated lines,
 * writing every number with exactText. A line carries the distance to the nearest training row
 * whenever nearestRow finds one. The header gains a distance column only when training rows are
 * given. profileLines and mapLines sweep a copy of the point, changing only the swept inputs.
 * pointText names a point's inputs for the best setting's message.
 */
#include "trelo/handlers/ResponseCsv.h"

#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "trelo/engine/MeasuredRegion.h"

namespace trelo {

namespace {

// The point's values, its estimate and, with training rows, its distance to the nearest.
void addPoint(std::vector<std::string>& items, const ResponseModel& model,
              std::span<const Extended> point, Extended estimate, const ValueRows& training,
              const TEngine& engine)
{
    for (const Extended v : point)
        items.push_back(exactText(v));
    items.push_back(exactText(estimate));
    // nearestRow measures with the engine's MaxX and MinX; when it finds no row, the line ends at
    // the estimate, with no distance item.
    if (const auto nearest = nearestRow(training, point, engine.MaxX, engine.MinX, model.inputs()))
        items.push_back(exactText(nearest->distance));
}

// items is taken by value, so the caller's leading names are extended with the estimate column
// and, with training rows, the distance column.
std::string header(std::vector<std::string> items, const ResponseNames& names,
                   const ValueRows& training)
{
    items.push_back(names.output + " estimate");
    if (!training.empty())
        items.emplace_back("distance");
    return joinCommaText(items);
}

}  // namespace

std::string pointText(const ResponseNames& names, std::span<const Extended> point)
{
    std::string text;
    // Stops at the shorter of the point and the names, and the first pair gets no separator: names
    // {temperature, time} and point {170.5, 43.5} give "temperature 170.5, time 43.5".
    for (std::size_t i = 0; i < point.size() && i < names.inputs.size(); ++i)
        text += (i == 0 ? "" : ", ") + names.inputs[i] + " " + exactFixedText(point[i]);
    return text;
}

std::vector<std::string> profileLines(const ResponseModel& model, std::span<const Extended> point,
                                      int steps, const ResponseNames& names,
                                      const ValueRows& training)
{
    std::vector<std::string> head{"input"};
    head.insert(head.end(), names.inputs.begin(), names.inputs.end());
    std::vector<std::string> lines{header(head, names, training)};
    const std::vector<Profile> profiles = responseProfiles(model, point, steps);
    // at starts as the point. Each profile changes only its input i and restores it after the
    // sweep, so every profile varies one input with the others at the point's values.
    std::vector<Extended> at(point.begin(), point.end());
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        for (std::size_t k = 0; k < profiles[i].x.size(); ++k) {
            at[i] = profiles[i].x[k];
            std::vector<std::string> items{names.inputs[i]};
            addPoint(items, model, at, profiles[i].estimate[k], training, model.engine());
            lines.push_back(joinCommaText(items));
        }
        at[i] = point[i];
    }
    return lines;
}

std::vector<std::string> mapLines(const ResponseModel& model, std::span<const Extended> point,
                                  int across, int up, int steps, const ResponseNames& names,
                                  const ValueRows& training)
{
    // across and up count inputs from 1: across 1 and up 2 head the columns with the first two
    // input names and set at[0] and at[1].
    std::vector<std::string> lines{header({names.inputs[static_cast<std::size_t>(across - 1)],
                                           names.inputs[static_cast<std::size_t>(up - 1)]},
                                          names, training)};
    const ResponseMap map = responseMap(model, point, across, up, steps);
    std::vector<Extended> at(point.begin(), point.end());
    // Rows go by up value and columns by across value: for 3 xs and 2 ys the lines run c = 0, 1, 2
    // with r = 0, then again with r = 1.
    for (std::size_t r = 0; r < map.ys.size(); ++r)
        for (std::size_t c = 0; c < map.xs.size(); ++c) {
            at[static_cast<std::size_t>(across - 1)] = map.xs[c];
            at[static_cast<std::size_t>(up - 1)] = map.ys[r];
            std::vector<std::string> items{exactText(map.xs[c]), exactText(map.ys[r]),
                                           exactText(map.value(c, r))};
            if (const auto nearest = nearestRow(training, at, model.engine().MaxX,
                                                model.engine().MinX, model.inputs()))
                items.push_back(exactText(nearest->distance));
            lines.push_back(joinCommaText(items));
        }
    return lines;
}

std::vector<std::string> bestSettingLines(const ResponseModel& model, const BestSetting& best,
                                          const ResponseNames& names, const ValueRows& training,
                                          Extended region)
{
    std::vector<std::string> lines{"Best setting: " + names.output +
                                   " estimate = " + exactText(best.value)};
    for (std::size_t i = 0; i < best.point.size(); ++i)
        lines.push_back(names.inputs[i] + " = " + exactText(best.point[i]));
    const auto nearest =
        nearestRow(training, best.point, model.engine().MaxX, model.engine().MinX, model.inputs());
    // With no nearest row, only the setting itself is written.
    if (!nearest)
        return lines;
    lines.push_back("Nearest measured row: training row " +
                    intToText(static_cast<int>(nearest->row) + 1) + " (" +
                    pointText(names, training[nearest->row]) + "), distance " +
                    plainNumberText(nearest->distance, 12, 4));
    // The outside note comes only for a distance strictly above region; a distance equal to region
    // counts as inside.
    if (nearest->distance > region)
        lines.emplace_back(std::string("The best setting lies ") + OutsideMeasuredRegion +
                           " (distance above " + plainNumberText(region, 12, 4) + ")");
    return lines;
}

}  // namespace trelo
