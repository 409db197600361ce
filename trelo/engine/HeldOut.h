#pragma once
// Rows to estimate whose outputs are known: their error norm while training (in ErrorNorm's
// scaled meaning), the estimates on the raw scale, and the scores of those estimates.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "trelo/engine/TEngine.h"
#include "trelo/engine/ValueRows.h"

namespace trelo {

// Inputs and known outputs per row, raw scale, in the order of the rows to estimate.
struct KnownRows {
    ValueRows inputs;
    ValueRows outputs;
    bool empty() const { return outputs.empty(); }
};

// The known rows mapped onto the working range with the supervised ranges that the engine holds
// now (after DataConfirm), the bias value behind the inputs.
class HeldOutSet {
public:
    HeldOutSet(const TEngine& engine, const KnownRows& known, Extended bias);
    // ErrNorm's formula over the held-out rows with the engine's current weights: the sum of
    // (o - t) × (o - t) + sum in row and output order, divided by the number of rows.
    Extended norm(const TEngine& engine, Extended Coef, Extended Thr) const;

private:
    std::vector<TNodeRow> x_, t_;
};

// The engine's estimates for the known rows on the raw scale, as EstimateOut computes them.
ValueRows estimateRows(const TEngine& engine, const KnownRows& known, Extended bias, Extended Coef,
                       Extended Thr);

struct HeldOutScores {
    std::vector<Extended> rmse;  // per output, in the data's units
    std::optional<Extended> accuracy;  // with two or more outputs: share of rows, 0..1
};

// RMSE per output; with two or more outputs the share of rows whose largest estimate is in the
// column of the largest known output (the first of equal values).
HeldOutScores scoreRows(const ValueRows& estimates, const ValueRows& known);

// "RMSE=0.12345[,0.23456] Accuracy=0.96667" (five decimals; no Accuracy with one output).
std::string scoresText(const HeldOutScores& scores);

// Early stopping: remembers the network of the best validation measurement and says when to stop:
// once the updates since the best are at least `patience` passes through the samples (of
// `passLength` updates each) and at least as many as the updates up to the best (the network's
// counter), however often the error is measured. On-line training often lingers on a plateau
// before the error falls again; a wait that grows with the run holds through such a plateau as
// long as the run before it.
class BestWeights {
public:
    BestWeights(int patience, int passLength) : patience_(patience), passLength_(passLength) {}
    // False when this measurement comes after the best one by the wait or more.
    bool record(const TEngine& engine, std::int64_t Iter, Extended norm);
    // The best network back into the engine: its weights, acceleration tables and update count.
    void restore(TEngine& engine) const;
    std::int64_t bestIter() const { return bestIter_; }
    Extended bestNorm() const { return bestNorm_; }

private:
    std::int64_t wait() const;

    std::int64_t patience_;
    std::int64_t passLength_;
    std::int64_t bestIter_ = 0;
    Extended bestNorm_ = 0;
    TWghtTable WghtIH_{}, WghtHO_{}, AccIH_{}, AccHO_{};
};

}  // namespace trelo
