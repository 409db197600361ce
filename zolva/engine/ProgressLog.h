#pragma once
// What a run records per generation for its progress chart: the generation, the best value so
// far and the mean fitness of the population. Reading the fitness table changes nothing of the
// run. A long run keeps a bounded number of points: when the log is full it keeps every other
// generation and from then on records only generations on the wider stride, always keeping the
// latest one.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "zolva/engine/EngineTypes.h"

namespace zolva {

struct ProgressPoint {
    int generation = 0;
    std::optional<Extended> best;  // none until an individual has qualified
    std::optional<Extended> mean;  // none when the sum would overflow

    bool operator==(const ProgressPoint&) const = default;
};

// The mean of fitness[0..nofPop-1], for nofPop >= 1. Summed as it stands and divided once; a sum
// that overflows is summed again from the values divided by nofPop, and when even that does not
// stay finite there is no mean. Nothing here raises a fault.
std::optional<Extended> populationMean(const TFitTable& fitness, int nofPop);

class ProgressLog {
public:
    static constexpr std::size_t DefaultCapacity = 4096;

    explicit ProgressLog(std::size_t capacity = DefaultCapacity);

    // A fresh run begins: forgets every point.
    void restart();
    // Records generation `gen` after its evaluation; `bestVal` is NoBestValue while no individual
    // has qualified.
    void record(int gen, Extended bestVal, const TFitTable& fitness, int nofPop);

    const std::vector<ProgressPoint>& points() const { return points_; }
    // Grows with every restart and record: a reader redraws when it changed.
    std::uint64_t revision() const { return revision_; }

private:
    void thin();

    std::size_t capacity_;
    int stride_ = 1;
    std::vector<ProgressPoint> points_;
    std::uint64_t revision_ = 0;
};

}  // namespace zolva
