// The training run: one random sample, one step and one error measurement per iteration.
#include <algorithm>
#include <cmath>

#include "platform/FloatFaults.h"
#include "platform/NumberText.h"
#include "trelo/engine/FieldCaptions.h"
#include "trelo/engine/TEngine.h"

namespace trelo {

namespace {

// A measurement polls Escape once every this many samples: far more than the memos hold, so that
// only a large table of samples polls within a measurement.
constexpr int PollSamples = 1024;

constexpr const char* OverMaxQuestion = "Over Max Iteration.  Continue?";

// Conditions read from the fields at the start of a run and again after each Yes.
struct RunConditions {
    Extended Coef, Thr, Eta, Alpha, Tol;
};

// Net inputs whose scaled size stays below this cannot overflow the node function's exponential
// (its limit is about 11356.5); the margin covers every rounding of the bound itself.
constexpr Extended SafeExponent = 11000;
// Net inputs and thresholds below this cannot overflow when subtracted from each other.
constexpr Extended SafeNetInput = 1e4000L;

// Each input column's largest magnitude over samples 1..NSmpl, the bias column included.
TNodeRow largestInputs(const TSmplTable& SupvX, int NSmpl, int NofIpNd)
{
    TNodeRow largest{};
    for (int r = 1; r <= NSmpl; ++r)
        for (int i = 1; i <= NofIpNd; ++i)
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

Convergence TEngine::EstCnvrgnce(int NSmpl, Extended Coef, Extended Thr, Extended Tol) const
{
    bool complete = true;
    return measureError(NSmpl, Coef, Thr, Tol, false, complete, {});
}

// The terms are never negative and rounding is monotone, so a partial sum divided by NSmpl that
// is above Tol proves the full norm above Tol too.
Convergence TEngine::measureError(int NSmpl, Extended Coef, Extended Thr, Extended Tol,
                                  bool stopEarly, bool& complete, const Poll& poll) const
{
    TNodeRow h, o;
    Extended sum = 0;
    for (int r = 1; r <= NSmpl; ++r) {
        if (r % PollSamples == 0 && poll && poll()) {
            complete = false;
            return {sum / NSmpl, true};
        }
        NeuralCompt(SupvX[r], h, o, Coef, Thr);
        for (int k = 1; k <= NofOpNd; ++k)
            sum = (o[k] - SupvY[r][k]) * (o[k] - SupvY[r][k]) + sum;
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

// Position (Iter * 100) / MaxIter, halves to even, held within 0..100; painted only on change.
void TEngine::showGauge(std::int64_t Iter, std::int64_t MaxIter)
{
    const Extended share = fp::divide(static_cast<Extended>(Iter) * 100, MaxIter, "gauge position");
    const int position = static_cast<int>(std::clamp(std::nearbyint(share), 0.0L, 100.0L));
    if (position != window_.Gauge1.position())
        window_.Gauge1.setPosition(position);
}

// The error norm is measured in full whenever it can be seen: in the iteration before each
// multiple of 100 (whose step shows it), at the maximum question and at the end of the run.
// Elsewhere only the decision matters, and the sum stops once it proves the norm above the
// tolerance, unless a sample it would skip could raise a floating-point fault.
void TEngine::StartComput()
{
    EngineElements& w = window_;
    std::int64_t Iter = 0;
    if (w.CheckBox1.checked() && intField(w.EditLbIter, caption::EditLbIter) > 0) {
        Iter = intField(w.EditLbIter, caption::EditLbIter);
    } else {
        GnrtIniWght();
        AccIHTable = {};
        AccHOTable = {};
        w.EditIterInc.setText(w.EditMaxIter.text());
        w.Curve.startCurve();
    }

    RunConditions c{};
    int NSmpl = 0;
    TNodeRow largestInput{};
    const auto readConditions = [&] {
        c.Coef = realField(w.EditCoefSgm, caption::EditCoefSgm);
        c.Thr = threshold();
        c.Eta = realField(w.EditRlxParm, caption::EditRlxParm);
        c.Alpha = realField(w.EditAccParm, caption::EditAccParm);
        c.Tol = realField(w.EditTolranc, caption::EditTolranc);
    };
    const auto readSampleCount = [&] {
        NSmpl = intField(w.EditNofData, caption::EditNofData);
        largestInput = largestInputs(SupvX, NSmpl, NofIpNd);
    };
    readConditions();
    std::int64_t MaxIter = intField(w.EditMaxIter, caption::EditMaxIter);
    readSampleCount();

    // With "Check the tolerance once per pass" the norm is measured in full once every NSmpl
    // updates and at the maximum, else after every update.
    const bool perPass = w.CBPerPass.checked();
    std::int64_t sincePass = 0;  // updates since the last per-pass measurement
    // Escape polls within a long measurement: the window keeps painting, and an Escape seen there
    // ends the run at the next check.
    bool escaped = false;
    const Poll poll = [&] { return escaped = escaped || w.dialogs.escapePressed(); };

    Convergence state;
    std::int64_t measuredAt = 0;  // iteration of the last measurement of this run, 0 for none
    std::int64_t updatedAt = 0;  // iteration of the last update of this run, 0 for none
    bool measuredFully = true;
    std::int64_t plottedAt = 0;  // iteration of the curve's last point from this run
    const auto plot = [&] {
        w.Curve.addPoint(measuredAt, state.ErrNorm);
        plottedAt = measuredAt;
    };
    TNodeRow h, o;
    while (state.goOn) {
        ++Iter;
        showGauge(Iter, MaxIter);
        if (Iter % 100 == 0) {
            w.EditLbIter.setText(intToText(Iter));
            w.EditErrorNorm.setText(scientificText(state.ErrNorm, 5));
        }
        if (escaped || w.dialogs.escapePressed())
            break;

        const int p = static_cast<int>(random_.nextBelow(static_cast<std::uint32_t>(NSmpl))) + 1;
        const TNodeRow& x = SupvX[p];
        const TNodeRow& t = SupvY[p];
        NeuralCompt(x, h, o, c.Coef, c.Thr);
        MomentumStep(x, h, o, t, c.Eta, c.Alpha);
        updatedAt = Iter;

        const bool atMaximum = Iter >= MaxIter;
        if (perPass && ++sincePass < NSmpl && !atMaximum)
            continue;
        sincePass = 0;
        const bool seen = perPass || (Iter + 1) % 100 == 0 || atMaximum;
        const bool stopEarly = !seen && cannotFault(largestInput, c.Coef, c.Thr);
        state = measureError(NSmpl, c.Coef, c.Thr, c.Tol, stopEarly, measuredFully, poll);
        if (!measuredFully && escaped)
            break;
        measuredAt = Iter;
        if (seen)
            plot();

        if (Iter >= MaxIter) {
            w.EditErrorNorm.setText(scientificText(state.ErrNorm, 5));
            if (w.dialogs.askYesNo(OverMaxQuestion)) {
                MaxIter = std::int64_t{intField(w.EditMaxIter, caption::EditMaxIter)} +
                          intField(w.EditIterInc, caption::EditIterInc);
                w.EditMaxIter.setText(intToText(MaxIter));
                state.goOn = true;
                readConditions();
                readSampleCount();
            } else {
                state.goOn = false;
            }
        }
    }

    // The end shows a full measurement of the last weights: after Escape, or between per-pass
    // measurements, the sum is made again in full (still polling, so the window paints).
    if (!measuredFully || measuredAt != updatedAt) {
        const Poll paint = [&] {
            static_cast<void>(w.dialogs.escapePressed());
            return false;
        };
        state = measureError(NSmpl, c.Coef, c.Thr, c.Tol, false, measuredFully, paint);
        measuredAt = updatedAt;
    }
    if (measuredAt > 0 && plottedAt != measuredAt)
        plot();
    w.EditErrorNorm.setText(scientificText(state.ErrNorm, 8));
    w.EditLbIter.setText(intToText(Iter));
    if (w.Gauge1.position() != 100)
        w.Gauge1.setPosition(100);
}

}  // namespace trelo
