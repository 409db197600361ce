/*
 * Chooses linear and logarithmic axis ranges from data and labels linear ticks. Non-finite values
 * are dropped. Values beyond AxisLimit, and optional values far from the shown ones, set
 * `clipped`. The rest are gathered in Bounds, and the range is then padded, widened to a
 * resolvable minimum, and given a 1-2-5 step and an anchor. axisTicks and clampToView read only
 * the finished AxisScale.
 */
#include "shared/Logic/AxisScale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The lowest and highest of the values added.
struct Bounds {
    double low = 0;
    double high = 0;
    bool any = false;

    // The first value sets both ends, so the zero defaults never enter the range.
    void add(double value)
    {
        low = any ? std::min(low, value) : value;
        high = any ? std::max(high, value) : value;
        any = true;
    }
};

bool withinLimit(double value)
{
    return std::abs(value) <= AxisLimit;
}

// 1, 2 or 5 times a power of ten, the smallest at least `rough`.
double roundStep(double rough)
{
    // rough must be positive. For 0.3 the power is 0.1 and 0.5 is the first multiple to reach it;
    // for 6 none of 1, 2 or 5 does, so 10 is returned.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    return 10 * power;
}

// `value` as printf's `format` with `digits` writes it.
std::string printed(const char* format, int digits, double value)
{
    char text[64];
    // Labels stay well within 64 bytes: at most 17 significant digits, or below 1e6 with at most
    // four decimals.
    std::snprintf(text, sizeof text, format, digits, value);
    return text;
}

}  // namespace

AxisScale linearScale(std::span<const double> shown, std::span<const double> optional,
                      AxisOptions options)
{
    AxisScale scale;
    Bounds bounds;
    const auto addShown = [&](std::span<const double> values) {
        for (const double value : values)
            if (std::isfinite(value)) {
                if (withinLimit(value))
                    bounds.add(value);
                else
                    scale.clipped = true;
            }
    };
    addShown(shown);
    // With no usable shown value, the optional values count as shown and face no outlier test.
    if (!bounds.any) {
        addShown(optional);
    } else {
        const double size =
            std::max({bounds.high - bounds.low, std::abs(bounds.low), std::abs(bounds.high)});
        // For shown values all equal to 3, size is 3 and optionals up to 3 + 3e6 stay; all-zero
        // shown values fall back to a size of 1.
        const double reach = OutlierFactor * (size > 0 ? size : 1);
        const double low = bounds.low - reach, high = bounds.high + reach;
        // The window is fixed before any optional is added, so kept optionals never widen it for
        // the next.
        Bounds kept = bounds;
        for (const double value : optional)
            if (std::isfinite(value)) {
                if (withinLimit(value) && value >= low && value <= high)
                    kept.add(value);
                else
                    scale.clipped = true;
            }
        bounds = kept;
    }
    if (!bounds.any) {
        scale.step = options.whole ? 1 : 0.2;
        return scale;
    }

    double low = bounds.low, high = bounds.high;
    if (options.padded) {
        // For 10..20 the margin is 0.5 on each side; a lone 4 gets 0.4, a lone 0 gets 1.
        const double margin =
            high > low ? (high - low) * 0.05 : (low != 0 ? std::abs(low) * 0.1 : 1);
        low -= margin;
        high += margin;
    }
    // Not narrower than doubles resolve at this size (nor than one count, counted upwards).
    const double narrowest = std::max({options.whole ? 1.0 : 0.0,
                                       std::max(std::abs(low), std::abs(high)) * RelativeResolution,
                                       high == 0 && low == 0 ? 1.0 : 0.0});
    // Counts keep their low and grow upward; other ranges widen about a centre taken as halves so
    // the sum cannot overflow.
    if (high - low < narrowest) {
        const double centre = low / 2 + high / 2;
        low = options.whole ? low : centre - narrowest / 2;
        high = low + narrowest;
    }
    scale.low = low;
    scale.high = high;
    scale.step = roundStep((high - low) / 5);
    // For counts, a step such as 0.2 for the range 0..1 becomes 1.
    if (options.whole)
        scale.step = std::max(1.0, std::round(scale.step));
    // Ticks pass through 0 when the range holds it, else start at the first step multiple at or
    // above low.
    scale.anchor = low <= 0 && high >= 0 ? 0 : std::ceil(low / scale.step) * scale.step;
    return scale;
}

LogScale logScale(std::span<const double> values)
{
    LogScale scale;
    Bounds bounds;
    for (const double value : values)
        if (value > 0 && std::isfinite(value)) {
            if (value >= 1 / AxisLimit && value <= AxisLimit)
                bounds.add(value);
            else
                scale.clipped = true;
        }
    if (!bounds.any)
        return scale;
    // For values 0.05..300, top is 3 and bottom -2: five decades, 0.01 to 1000.
    const double top = std::floor(std::log10(bounds.high)) + 1;
    double bottom = std::floor(std::log10(bounds.low));
    if (top - bottom > MaxDecades) {
        bottom = top - MaxDecades;
        scale.clipped = true;
    }
    // A hair wider than whole decades, since 10^-4 in double is a little above 1E-04 and the
    // axis would then leave out the label of its lowest decade.
    scale.low = std::pow(10.0, bottom) * 0.999;
    scale.high = std::pow(10.0, top) * 1.001;
    return scale;
}

std::vector<AxisTick> axisTicks(const AxisScale& scale)
{
    std::vector<AxisTick> ticks;
    // The negated comparisons also reject NaN.
    if (!(scale.step > 0) || !(scale.high >= scale.low))
        return ticks;
    const double stepPower = std::floor(std::log10(scale.step));
    const double reach = std::max(std::abs(scale.low), std::abs(scale.high));
    const bool fixed = reach < 1e6 && scale.step >= 1e-4;
    // The slack keeps a quotient that rounding lifts to 3.0000000000000004 from skipping tick 3.
    const double first = std::ceil((scale.low - scale.anchor) / scale.step - 1e-9);
    for (double k = first;; ++k) {
        double value = scale.anchor + k * scale.step;
        // At most 1001 ticks, whatever the step.
        if (value > scale.high + scale.step * 1e-9 || ticks.size() > 1000)
            break;
        if (std::abs(value) < scale.step * 1e-9)
            value = 0;
        std::string label;
        if (value == 0) {
            label = "0";
        } else if (fixed) {
            // A step of 0.2 has stepPower -1 and gives one decimal; steps of 1 or more give none.
            label = printed("%.*f", static_cast<int>(std::max(0.0, -stepPower)), value);
        } else {
            // For 2.5e7 with step 5e6, digits is 7 - 6 = 1, so %.2g prints "2.5e+07".
            const double digits = std::floor(std::log10(std::abs(value))) - stepPower;
            label = printed("%.*g", static_cast<int>(std::clamp(digits + 1, 1.0, 17.0)), value);
        }
        ticks.push_back({value, label});
    }
    return ticks;
}

double clampToView(double value, const AxisScale& scale)
{
    // For the range 0..10, values are held within -10..20.
    const double span = scale.high - scale.low;
    return std::clamp(value, scale.low - span, scale.high + span);
}
