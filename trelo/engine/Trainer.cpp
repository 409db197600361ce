#include "trelo/engine/Trainer.h"

#include <algorithm>
#include <cmath>

#include "platform/Errors.h"
#include "platform/FloatFaults.h"

namespace trelo {

namespace {

// Net inputs whose scaled size stays below this cannot overflow the node function's exponential
// (its limit is about 11356.5); the margin covers every rounding of the bound itself.
constexpr Extended SafeExponent = 11000;
// Net inputs and thresholds below this cannot overflow when subtracted from each other.
constexpr Extended SafeNetInput = 1e4000L;
// A measurement polls Escape once every this many samples: far more than the memos hold, so that
// only a large table of samples polls within a measurement.
constexpr int PollSamples = 1024;

// Each input column's largest magnitude over samples 1..NSmpl, the bias column included.
TNodeRow largestInputs(const TSmplTable& SupvX, int NSmpl, int inputNodes)
{
    TNodeRow largest(inputNodes);
    for (int r = 1; r <= NSmpl; ++r)
        for (int i = 1; i <= inputNodes; ++i)
            largest[i] = std::max(largest[i], std::fabs(SupvX[r][i]));
    return largest;
}

// True when every net input of size up to `bound` gives the node function a safe exponent.
bool safeNetInput(Extended bound, Extended Coef, Extended Thr)
{
    const Extended shifted = bound + std::fabs(Thr);
    return shifted < SafeNetInput && shifted * std::fabs(Coef) < SafeExponent;
}

}  // namespace

// Position (Iter * 100) / MaxIter for Iter >= 1, halves to even, held within 0..100. Worked out
// in whole numbers, once per update: for a maximum below 2^50 the quotient's fraction never lies
// within an Extended rounding of one half, so this is the position the Extended quotient rounds
// to. A maximum of 0 is a division by zero.
int gaugePosition(std::int64_t Iter, std::int64_t MaxIter)
{
    if (MaxIter == 0)
        throw DivisionByZero("gauge position");
    if (MaxIter < 0)
        return 0;
    if (Iter >= MaxIter)
        return 100;
    const std::int64_t scaled = Iter * 100;
    std::int64_t position = scaled / MaxIter;
    const std::int64_t twiceRest = 2 * (scaled % MaxIter);
    if (twiceRest > MaxIter || (twiceRest == MaxIter && position % 2 == 1))
        ++position;
    return static_cast<int>(position);
}

Convergence TEngine::EstCnvrgnce(int NSmpl, Extended Coef, Extended Thr, Extended Tol) const
{
    bool complete = true;
    return measureError(NSmpl, Coef, Thr, Tol, false, complete, {});
}

Extended TEngine::addRowError(ConstRow x, ConstRow t, Extended Coef, Extended Thr,
                              Extended sum) const
{
    TNodeRow& h = hidden_;
    TNodeRow& o = output_;
    NeuralCompt(x, h, o, Coef, Thr);
    for (int k = 1; k <= NofOpNd; ++k)
        sum = (o[k] - t[k]) * (o[k] - t[k]) + sum;
    return sum;
}

// The terms are never negative and rounding is monotone, so a partial sum divided by NSmpl that
// is above Tol proves the full norm above Tol too.
Convergence TEngine::measureError(int NSmpl, Extended Coef, Extended Thr, Extended Tol,
                                  bool stopEarly, bool& complete, const Poll& poll) const
{
    Extended sum = 0;
    for (int r = 1; r <= NSmpl; ++r) {
        if (r % PollSamples == 0 && poll && poll()) {
            complete = false;
            return {sum / NSmpl, true};
        }
        sum = addRowError(SupvX[r], SupvY[r], Coef, Thr, sum);
        if (stopEarly && r < NSmpl && sum / NSmpl > Tol) {
            complete = false;
            return {sum / NSmpl, true};
        }
    }
    complete = true;
    const Extended ErrNorm = fp::divide(sum, NSmpl, "error norm");
    return {ErrNorm, ErrNorm > Tol};
}

// Hidden net inputs are bounded by the inputs' largest magnitudes times the weights' magnitudes,
// output net inputs by the weights' magnitudes alone (hidden values lie in 0..1).
bool TEngine::cannotFault(const TNodeRow& largestInput, Extended Coef, Extended Thr) const
{
    for (int j = 1; j <= NofHdNd - 1; ++j) {
        Extended bound = 0;
        for (int i = 1; i <= NofIpNd; ++i)
            bound += largestInput[i] * std::fabs(WghtIH[i][j]);
        if (!safeNetInput(bound, Coef, Thr))
            return false;
    }
    for (int k = 1; k <= NofOpNd; ++k) {
        Extended bound = 0;
        for (int j = 1; j <= NofHdNd; ++j)
            bound += std::fabs(WghtHO[j][k]);
        if (!safeNetInput(bound, Coef, Thr))
            return false;
    }
    return true;
}

Trainer::Trainer(TEngine& engine, Random& random, ErrorCurve& curve, bool fresh,
                 TEngine::Poll escape)
    : engine_(engine), random_(random), curve_(curve)
{
    if (escape)
        poll_ = [this, escape = std::move(escape)] {
            // Polled even after Escape was seen, so that the window keeps painting.
            const bool pressed = escape();
            return escaped_ = escaped_ || pressed;
        };
    if (!fresh)
        return;
    engine_.GnrtIniWght();
    engine_.AccIHTable.fill(0);
    engine_.AccHOTable.fill(0);
    curve_.startCurve();
}

void Trainer::setConditions(const TrainingConditions& conditions)
{
    c_ = conditions;
    largestInput_ = largestInputs(engine_.SupvX, c_.NSmpl, engine_.NofIpNd);
}

bool Trainer::step(std::int64_t MaxIter)
{
    const std::int64_t Iter = engine_.Updates + 1;
    const int p = static_cast<int>(random_.nextBelow(static_cast<std::uint32_t>(c_.NSmpl))) + 1;
    const ConstRow x = engine_.SupvX[p];
    const ConstRow t = engine_.SupvY[p];
    TNodeRow& h = engine_.hidden_;
    TNodeRow& o = engine_.output_;
    engine_.NeuralCompt(x, h, o, c_.Coef, c_.Thr);
    engine_.MomentumStep(x, h, o, t, c_.Eta, c_.Alpha);
    engine_.Updates = Iter;
    updatedAt_ = Iter;

    const bool atMaximum = Iter >= MaxIter;
    const bool perPass = c_.Check == CheckMode::OncePerPass;
    if (perPass && ++sincePass_ < c_.NSmpl && !atMaximum)
        return true;
    sincePass_ = 0;
    const bool seen = perPass || shownAt(Iter + 1) || atMaximum;
    measure(!seen && engine_.cannotFault(largestInput_, c_.Coef, c_.Thr), poll_);
    if (!measuredFully_ && escaped_)
        return false;
    measuredAt_ = Iter;
    if (seen)
        plot();
    return goOn_ && !stopped_;
}

// The end measures the last weights in full where the last measurement stopped early or Escape
// cut it short, or once per pass updates followed it. It still polls, so that the window paints,
// but goes on whatever the poll says.
void Trainer::finish()
{
    if (!measuredFully_ || measuredAt_ != updatedAt_) {
        const TEngine::Poll paint = [this] {
            if (poll_)
                static_cast<void>(poll_());
            return false;
        };
        measure(false, paint);
        measuredAt_ = updatedAt_;
    }
    if (measuredAt_ > 0 && plottedAt_ != measuredAt_)
        plot();
}

void Trainer::measure(bool stopEarly, const TEngine::Poll& poll)
{
    const Convergence state =
        engine_.measureError(c_.NSmpl, c_.Coef, c_.Thr, c_.Tol, stopEarly, measuredFully_, poll);
    engine_.LastErrNorm = state.ErrNorm;
    goOn_ = state.goOn;
}

void Trainer::plot()
{
    curve_.addPoint(measuredAt_, engine_.LastErrNorm);
    plottedAt_ = measuredAt_;
    if (onMeasurement && !onMeasurement(measuredAt_, engine_.LastErrNorm))
        stopped_ = true;
}

}  // namespace trelo
