#pragma once
// Training as steps and measurements, without fields or questions: each step draws one random
// sample, moves the weights once and measures the error norm over every sample. The measurement
// is complete whenever it will be shown, and elsewhere stops as soon as it proves the norm above
// the tolerance. Full measurements go to the error curve and to the onMeasurement hook.
// Checked once per pass, only every NSmpl-th step measures, in full. A measurement polls Escape
// now and then.
#include <cstdint>
#include <functional>

#include "platform/Random.h"
#include "trelo/engine/ErrorCurve.h"
#include "trelo/engine/TEngine.h"

namespace trelo {

// When the error norm is measured: after every update (the default), or in full once every pass
// through the samples (NSmpl updates) and at the maximum iteration.
enum class CheckMode { EveryUpdate, OncePerPass };

// Conditions of a run: read at its start and again after each Yes to the maximum question.
struct TrainingConditions {
    Extended Coef = 0, Thr = 0, Eta = 0, Alpha = 0, Tol = 0;
    int NSmpl = 0;  // samples 1..NSmpl of the engine's supervised data
    CheckMode Check = CheckMode::EveryUpdate;
};

// The gauge's position at update Iter (>= 1) of MaxIter: (Iter * 100) / MaxIter rounded half to
// even, held within 0..100; DivisionByZero for a maximum of 0.
int gaugePosition(std::int64_t Iter, std::int64_t MaxIter);

class Trainer {
public:
    // Iterations whose number is a multiple of this show the counter and the norm of the
    // iteration before, which must therefore be measured in full.
    static constexpr std::int64_t DisplayInterval = 100;
    static bool shownAt(std::int64_t Iter) { return Iter % DisplayInterval == 0; }

    // A fresh run draws new weights, clears the acceleration tables and starts a new curve; a
    // continued one goes on from the engine's network as it is. `escape`, when given, is polled
    // within long measurements.
    Trainer(TEngine& engine, Random& random, ErrorCurve& curve, bool fresh,
            TEngine::Poll escape = {});

    void setConditions(const TrainingConditions& conditions);

    // Updates made to the weights, and the norm last measured (a lower bound while a
    // measurement stopped early; finish() completes it).
    std::int64_t updates() const { return engine_.Updates; }
    Extended errorNorm() const { return engine_.LastErrNorm; }

    // One iteration, the engine's next; true while the norm is above the tolerance, false too
    // after Escape within its measurement. Its measurement is complete when the next iteration
    // shows it or `MaxIter` is reached.
    bool step(std::int64_t MaxIter);
    // True once Escape was seen within a measurement.
    bool escaped() const { return escaped_; }

    // Called at every full measurement (each point of the curve) with its iteration and error
    // norm; false ends the run there, without the question at the maximum. Empty: training runs
    // as always.
    std::function<bool(std::int64_t Iter, Extended ErrNorm)> onMeasurement;
    // True once the onMeasurement hook has ended the run.
    bool stopped() const { return stopped_; }

    // Ends the run: the last weights measured in full and on the curve.
    void finish();

private:
    void measure(bool stopEarly, const TEngine::Poll& poll);
    void plot();

    TEngine& engine_;
    Random& random_;
    ErrorCurve& curve_;
    TrainingConditions c_;
    TNodeRow largestInput_{};
    bool goOn_ = true;
    TEngine::Poll poll_;  // Escape, remembered once seen
    bool escaped_ = false;
    bool measuredFully_ = true;
    std::int64_t updatedAt_ = 0;  // iteration of this run's last update, 0 for none
    std::int64_t sincePass_ = 0;  // updates since the last measurement once per pass
    bool stopped_ = false;
    std::int64_t measuredAt_ = 0;  // iteration of this run's last measurement, 0 for none
    std::int64_t plottedAt_ = 0;  // iteration of the curve's last point from this run
};

}  // namespace trelo
