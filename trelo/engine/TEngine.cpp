#include "trelo/engine/TEngine.h"

#include "trelo/engine/FieldCaptions.h"
#include "trelo/engine/NodeCounts.h"

namespace trelo {

TEngine::TEngine(const EngineElements& window, Random& random) : window_(window), random_(random)
{}

bool TEngine::CndtConfirm()
{
    const auto inputs = readNodeCount(window_.EditNofIpNd, Layer::Input, window_.dialogs);
    if (!inputs)
        return false;
    NofIpNd = *inputs + 1;
    const auto hidden = readNodeCount(window_.EditNofHdNd, Layer::Hidden, window_.dialogs);
    if (!hidden)
        return false;
    NofHdNd = *hidden + 1;
    const auto outputs = readNodeCount(window_.EditNofOpNd, Layer::Output, window_.dialogs);
    if (!outputs)
        return false;
    NofOpNd = *outputs;
    return true;
}

void TEngine::IntlzArrays()
{
    for (int r = 1; r <= MaxSampleRows; ++r) {
        for (int i = 1; i <= NofIpNd; ++i)
            SupvX[r][i] = 0;
        for (int k = 1; k <= NofOpNd; ++k)
            SupvY[r][k] = 0;
    }
}

void TEngine::GnrtIniWght()
{
    random_.reseed();
    for (int i = 1; i <= NofIpNd; ++i)
        for (int j = 1; j <= NofHdNd; ++j)
            WghtIH[i][j] = random_.nextReal();
    for (int j = 1; j <= NofHdNd; ++j)
        for (int k = 1; k <= NofOpNd; ++k)
            WghtHO[j][k] = random_.nextReal();
    Updates = 0;
    LastErrNorm = 0;
}

Extended TEngine::biasValue() const
{
    return window_.CheckBox2.checked() ? 1.0L : 0.0L;
}

Extended TEngine::threshold() const
{
    return window_.CheckBox2.checked() ? 0.0L : realField(window_.EditThrshld);
}

}  // namespace trelo
