// The training run: one random sample, one step and one error measurement per iteration.
#include <algorithm>
#include <cmath>

#include "platform/FloatFaults.h"
#include "platform/NumberText.h"
#include "trelo/engine/FieldCaptions.h"
#include "trelo/engine/TEngine.h"

namespace trelo {

namespace {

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
    return measureError(NSmpl, Coef, Thr, Tol, false, complete);
}

// The terms are never negative and rounding is monotone, so a partial sum divided by NSmpl that
// is above Tol proves the full norm above Tol too.
Convergence TEngine::measureError(int NSmpl, Extended Coef, Extended Thr, Extended Tol,
                                  bool stopEarly, bool& complete) const
{
    TNodeRow h, o;
    Extended sum = 0;
    for (int r = 1; r <= NSmpl; ++r) {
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

    Convergence state;
    std::int64_t measuredAt = 0;  // iteration of the last measurement of this run, 0 for none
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
        if (w.dialogs.escapePressed())
            break;

        const int p = static_cast<int>(random_.nextBelow(static_cast<std::uint32_t>(NSmpl))) + 1;
        const TNodeRow& x = SupvX[p];
        const TNodeRow& t = SupvY[p];
        NeuralCompt(x, h, o, c.Coef, c.Thr);
        MomentumStep(x, h, o, t, c.Eta, c.Alpha);

        const bool seen = (Iter + 1) % 100 == 0 || Iter >= MaxIter;
        const bool stopEarly = !seen && cannotFault(largestInput, c.Coef, c.Thr);
        state = measureError(NSmpl, c.Coef, c.Thr, c.Tol, stopEarly, measuredFully);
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

    // After Escape the weights are those of the last measurement: measuring again in full gives
    // the norm that a full measurement would have given then.
    if (!measuredFully)
        state = measureError(NSmpl, c.Coef, c.Thr, c.Tol, false, measuredFully);
    if (measuredAt > 0 && plottedAt != measuredAt)
        plot();
    w.EditErrorNorm.setText(scientificText(state.ErrNorm, 8));
    w.EditLbIter.setText(intToText(Iter));
    if (w.Gauge1.position() != 100)
        w.Gauge1.setPosition(100);
}

}  // namespace trelo
