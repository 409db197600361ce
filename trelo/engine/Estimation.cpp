// Estimated outputs of the trained network, put back on the raw scale of the supervised outputs.
#include "trelo/engine/TEngine.h"

namespace trelo {

std::vector<Extended> TEngine::EstimateOut(ConstRow x, Extended Coef, Extended Thr) const
{
    TNodeRow h, o;
    NeuralCompt(x, h, o, Coef, Thr);
    RTransRange(o, MaxY, MinY, NofOpNd);
    return {o.begin() + 1, o.begin() + 1 + NofOpNd};
}

}  // namespace trelo
