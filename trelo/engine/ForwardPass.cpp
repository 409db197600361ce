// The forward pass and one on-line back-propagation step.
#include "platform/FloatFaults.h"
#include "trelo/engine/TEngine.h"

namespace trelo {

namespace {

// The logistic node function of net input s with gain Coef and threshold Thr.
inline Extended nodeValue(Extended s, Extended Coef, Extended Thr)
{
    return 1 / (fp::exp((s - Thr) * (-Coef), "node function") + 1);
}

}  // namespace

void TEngine::NeuralCompt(ConstRow x, TNodeRow& h, TNodeRow& o, Extended Coef, Extended Thr) const
{
    ++forwardPasses_;
    h.holdNodes(NofHdNd);
    o.holdNodes(NofOpNd);
    for (int j = 1; j <= NofHdNd - 1; ++j) {
        Extended s = 0;
        for (int i = 1; i <= NofIpNd; ++i)
            s = x[i] * WghtIH[i][j] + s;
        h[j] = nodeValue(s, Coef, Thr);
    }
    h[NofHdNd] = Bias;
    for (int k = 1; k <= NofOpNd; ++k) {
        Extended s = 0;
        for (int j = 1; j <= NofHdNd; ++j)
            s = h[j] * WghtHO[j][k] + s;
        o[k] = nodeValue(s, Coef, Thr);
    }
}

void TEngine::BackPropgtn(ConstRow x, ConstRow h, ConstRow o, ConstRow t, TWghtTable& AccHO,
                          TWghtTable& AccIH, Extended Eta, Extended Alpha)
{
    AccHO.fit(NofHdNd, NofOpNd);
    AccIH.fit(NofIpNd, NofHdNd);
    errors_.holdNodes(NofOpNd);
    TNodeRow& d = errors_;  // output errors
    for (int k = 1; k <= NofOpNd; ++k) {
        d[k] = ((t[k] - o[k]) * o[k]) * (1 - o[k]);
        for (int j = 1; j <= NofHdNd; ++j) {
            const Extended g = (Eta * h[j]) * d[k];
            WghtHO[j][k] = (WghtHO[j][k] + g) + Alpha * AccHO[j][k];
            AccHO[j][k] = g;
        }
    }
    // The hidden errors come from the output weights as just changed.
    for (int j = 1; j <= NofHdNd; ++j) {
        Extended s = 0;
        for (int k = 1; k <= NofOpNd; ++k)
            s = d[k] * WghtHO[j][k] + s;
        const Extended e = (s * h[j]) * (1 - h[j]);
        for (int i = 1; i <= NofIpNd; ++i) {
            const Extended g = (Eta * x[i]) * e;
            WghtIH[i][j] = (WghtIH[i][j] + g) + Alpha * AccIH[i][j];
            AccIH[i][j] = g;
        }
    }
}

}  // namespace trelo
