#include "zolva/engine/ProgressLog.h"

#include <algorithm>
#include <cmath>

#include "zolva/engine/RunState.h"

namespace zolva {

std::optional<Extended> populationMean(const TFitTable& fitness, int nofPop)
{
    Extended sum = 0;
    for (int i = 0; i < nofPop; ++i)
        sum += fitness[i];
    if (std::isfinite(sum)) [[likely]]
        return sum / nofPop;
    // Each term is at most the largest value over nofPop, so the sum stays near the largest value.
    Extended scaled = 0;
    for (int i = 0; i < nofPop; ++i)
        scaled += fitness[i] / nofPop;
    if (std::isfinite(scaled))
        return scaled;
    return std::nullopt;
}

ProgressLog::ProgressLog(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 2))
{
    points_.reserve(capacity_ + 1);
}

void ProgressLog::restart()
{
    points_.clear();
    stride_ = 1;
    ++revision_;
}

void ProgressLog::record(int gen, Extended bestVal, const TFitTable& fitness, int nofPop)
{
    // The latest point stays only until the next one when it is off the stride.
    if (!points_.empty() && points_.back().generation % stride_ != 0)
        points_.pop_back();
    ProgressPoint point{gen, std::nullopt, populationMean(fitness, nofPop)};
    if (bestVal != NoBestValue)
        point.best = bestVal;
    points_.push_back(point);
    if (points_.size() > capacity_)
        thin();
    ++revision_;
}

void ProgressLog::thin()
{
    stride_ *= 2;
    const ProgressPoint latest = points_.back();
    std::erase_if(points_, [this](const ProgressPoint& p) { return p.generation % stride_ != 0; });
    if (points_.empty() || points_.back().generation != latest.generation)
        points_.push_back(latest);
}

}  // namespace zolva
