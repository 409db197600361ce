#pragma once
// What a chart's value axis shows, chosen from the values that reach it: a range the axis can
// lay out (finite, not empty, not narrower than doubles resolve at its size) and round ticks.
// Values far outside what is worth showing are left off the axis and the choice says so.
#include <span>
#include <string>
#include <vector>

// A linear axis: its range, a tick at `anchor` and then every `step`.
struct AxisScale {
    double low = 0;
    double high = 1;
    double step = 0.2;
    double anchor = 0;
    bool clipped = false;  // some finite values lie outside the range or beyond the limit
};

struct AxisOptions {
    bool whole = false;  // the values are counts: ticks at whole numbers
    bool padded = true;  // a margin around the values, so that points on an edge stay whole
};

// The largest magnitude an axis shows; beyond it spans overflow.
inline constexpr double AxisLimit = 1e300;
// An optional value further than this many times the shown values' scale beyond them is an
// outlier. Large, so that ordinary data (a population's mean converging onto its best) stay.
inline constexpr double OutlierFactor = 1e6;
// The narrowest range relative to its magnitude: wide enough that every tick step is a sum that
// doubles resolve.
inline constexpr double RelativeResolution = 1e-9;

// The axis for the values `shown` (always spanned when finite and within the limit) and
// `optional` (spanned unless outliers against `shown`; when `shown` has none, they count as
// shown). Not-a-number and infinite values are skipped in silence: no chart can place them.
// With no value the axis spans 0 to 1.
AxisScale linearScale(std::span<const double> shown, std::span<const double> optional = {},
                      AxisOptions options = {});

// A logarithmic axis (base 10) in whole decades for positive values; zero and negative values
// have no place on it and are skipped. At most `MaxDecades` decades from the highest value down;
// lower values are clipped. With no value the axis spans 1E-03 to 1.
struct LogScale {
    double low = 1e-3;
    double high = 1;
    bool clipped = false;
};
inline constexpr int MaxDecades = 24;
LogScale logScale(std::span<const double> values);

// A tick of a linear axis: its place and its label.
struct AxisTick {
    double value = 0;
    std::string label;

    bool operator==(const AxisTick&) const = default;
};

// The ticks of `scale` within its range: the anchor plus whole steps, each placed as anchor +
// k × step (never summed step by step, whose rounding would put "-5.55112e-17" where 0 belongs)
// and labelled with the digits the step needs: fixed-point for axes within ±1e6 and steps of at
// least 1e-4, otherwise scientific. A tick within a billionth of a step of zero is "0".
std::vector<AxisTick> axisTicks(const AxisScale& scale);

// `value` held within a band of one range's width around the axis's range, so that a clipped
// line leaves the plot in its direction without coordinates a painter cannot handle.
double clampToView(double value, const AxisScale& scale);
