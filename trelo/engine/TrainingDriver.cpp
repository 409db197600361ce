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

}  // namespace

Convergence TEngine::EstCnvrgnce(int NSmpl, Extended Coef, Extended Thr, Extended Tol) const
{
    TNodeRow h, o;
    Extended sum = 0;
    for (int r = 1; r <= NSmpl; ++r) {
        NeuralCompt(SupvX[r], h, o, Coef, Thr);
        for (int k = 1; k <= NofOpNd; ++k)
            sum = (o[k] - SupvY[r][k]) * (o[k] - SupvY[r][k]) + sum;
    }
    const Extended ErrNorm = fp::divide(sum, NSmpl, "error norm");
    return {ErrNorm, ErrNorm > Tol};
}

// Position (Iter * 100) / MaxIter, halves to even, held within 0..100; painted only on change.
void TEngine::showGauge(std::int64_t Iter, std::int64_t MaxIter)
{
    const Extended share = fp::divide(static_cast<Extended>(Iter) * 100, MaxIter, "gauge position");
    const int position = static_cast<int>(std::clamp(std::nearbyint(share), 0.0L, 100.0L));
    if (position != window_.Gauge1.position())
        window_.Gauge1.setPosition(position);
}

void TEngine::StartComput()
{
    EngineElements& w = window_;
    std::int64_t Iter = 0;
    if (w.CheckBox1.checked() && intField(w.EditLbIter, caption::EditLbIter) > 0) {
        Iter = intField(w.EditLbIter, caption::EditLbIter);
    } else {
        GnrtIniWght();
        w.EditIterInc.setText(w.EditMaxIter.text());
    }

    RunConditions c{};
    int NSmpl = 0;
    const auto readConditions = [&] {
        c.Coef = realField(w.EditCoefSgm, caption::EditCoefSgm);
        c.Thr = threshold();
        c.Eta = realField(w.EditRlxParm, caption::EditRlxParm);
        c.Alpha = realField(w.EditAccParm, caption::EditAccParm);
        c.Tol = realField(w.EditTolranc, caption::EditTolranc);
    };
    readConditions();
    std::int64_t MaxIter = intField(w.EditMaxIter, caption::EditMaxIter);
    NSmpl = intField(w.EditNofData, caption::EditNofData);

    Convergence state;
    TNodeRow h, o;
    TWghtTable AccHO, AccIH;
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
        // The acceleration tables start each step as copies of the weights.
        for (int j = 1; j <= NofHdNd; ++j)
            std::copy_n(WghtHO[j].begin() + 1, NofOpNd, AccHO[j].begin() + 1);
        for (int i = 1; i <= NofIpNd; ++i)
            std::copy_n(WghtIH[i].begin() + 1, NofHdNd, AccIH[i].begin() + 1);
        BackPropgtn(x, h, o, t, AccHO, AccIH, c.Eta, c.Alpha);
        state = EstCnvrgnce(NSmpl, c.Coef, c.Thr, c.Tol);

        if (Iter >= MaxIter) {
            w.EditErrorNorm.setText(scientificText(state.ErrNorm, 5));
            if (w.dialogs.askYesNo(OverMaxQuestion)) {
                MaxIter = std::int64_t{intField(w.EditMaxIter, caption::EditMaxIter)} +
                          intField(w.EditIterInc, caption::EditIterInc);
                w.EditMaxIter.setText(intToText(MaxIter));
                state.goOn = true;
                readConditions();
                NSmpl = intField(w.EditNofData, caption::EditNofData);
            } else {
                state.goOn = false;
            }
        }
    }

    w.EditErrorNorm.setText(scientificText(state.ErrNorm, 8));
    w.EditLbIter.setText(intToText(Iter));
    if (w.Gauge1.position() != 100)
        w.Gauge1.setPosition(100);
}

}  // namespace trelo
