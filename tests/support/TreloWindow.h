#pragma once
// A test's in-memory Trelo window with a fixed seed source, and helpers to fill it.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "trelo/handlers/MemoryDisplay.h"

namespace trelo {

inline constexpr std::uint32_t TestSeed = 12345;

// Two weight tables hold the same values bit for bit, the signs of zeros included.
inline bool same(const TWghtTable& a, const TWghtTable& b)
{
    for (std::size_t r = 0; r < a.size(); ++r)
        for (std::size_t c = 0; c < a[r].size(); ++c)
            if (a[r][c] != b[r][c] || std::signbit(a[r][c]) != std::signbit(b[r][c]))
                return false;
    return true;
}

struct TreloWindow {
    std::unique_ptr<MemoryDisplay> owned = std::make_unique<MemoryDisplay>();
    MemoryDisplay& w = *owned;
    TEngine& engine = *w.engine;
    DisplayHandlers& handlers = *w.handlers;
    TrainingHandlers& training = w.handlers->training();
    int reseeds = 0;

    TreloWindow()
    {
        w.random.setSeedSource([this] {
            ++reseeds;
            return TestSeed;
        });
    }

    // Node counts, bias switch, tolerance and maximum iteration as a condition file sets them.
    void conditions(const std::string& inputs, const std::string& hidden,
                    const std::string& outputs, bool bias, const std::string& tolerance = "0",
                    const std::string& maxIter = "10")
    {
        w.elements().EditNofIpNd.setText(inputs);
        w.elements().EditNofHdNd.setText(hidden);
        w.elements().EditNofOpNd.setText(outputs);
        w.elements().CheckBox2.setChecked(bias);
        w.elements().EditTolranc.setText(tolerance);
        w.elements().EditMaxIter.setText(maxIter);
    }

    // Trelo's estimates of `output` at `points`, as Estimate computes them: the rows normalised
    // into the engine and estimated one by one.
    std::vector<Extended> estimates(const ValueRows& points, int output)
    {
        const NodeFunction f = training.nodeFunction();
        engine.InptConfirm(points, f.Bias);
        std::vector<Extended> values;
        for (int r = 1; r <= static_cast<int>(points.size()); ++r)
            values.push_back(engine.EstimateOut(engine.EstmX[r], f.Coef, f.Thr)[output - 1]);
        return values;
    }
};

}  // namespace trelo
