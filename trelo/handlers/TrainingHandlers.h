#pragma once
// Train and Estimate: the node counts, the samples and the rows to estimate read from the window
// (or taken as numbers from the last import), the training run shown in the window with its
// questions and its early stop, and the estimates written behind the rows.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "trelo/engine/NetworkFormula.h"
#include "trelo/handlers/Session.h"

namespace trelo {

class TrainingHandlers {
public:
    explicit TrainingHandlers(Session& session) : s_(session) {}

    void train();  // Train
    void estimate();  // Estimate
    void fixHiddenNode();  // the hidden count is locked while "Continue training" is ticked

    // Reads the three node counts into the engine, in order; refuses a count outside its limits
    // with a message and returns false (counts assigned before it keep their new values).
    [[nodiscard]] bool CndtConfirm();
    // The supervised data into the engine, normalised; the rows to estimate likewise. False
    // after a message (too many rows, a short line, a supervised column that holds one value
    // only).
    [[nodiscard]] bool DataConfirm();
    [[nodiscard]] bool InptConfirm();
    // Training run; returns normally after convergence, Escape or No at the maximum question.
    // It continues the network when "Continue training" is ticked and the network has been
    // trained, else it starts from fresh weights. `onMeasurement` is called at every full
    // measurement with its iteration and error norm; false ends the run there.
    using MeasurementHook = std::function<bool(std::int64_t Iter, Extended ErrNorm)>;
    void StartComput(const MeasurementHook& onMeasurement = {});
    // Writes the estimated outputs behind the inputs of the rows to estimate.
    void EstimateOut();

    // The training note and the held-out scores for the window, one line each, else empty.
    std::string summaryText() const;
    // The node function and bias value that Estimate uses, as the window sets them.
    NodeFunction nodeFunction() const;

private:
    bool trainable();  // false after a message on a count, the maximum or the early stop's count
    bool validationForEarlyStop();  // false after a message: early stop without validation rows
    std::optional<int> earlyStop() const;  // the early stop's count when it is on
    void trainWithHeldOut(std::optional<int> patience);
    void scoreHeldOut();
    Extended bias() const;  // 1.0 with "Use Bias Nodes", else 0.0
    Extended threshold() const;  // 0 with bias nodes, else the threshold field
    void showGauge(std::int64_t Iter, std::int64_t MaxIter);

    Session& s_;
};

}  // namespace trelo
