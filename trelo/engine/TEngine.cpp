#include "trelo/engine/TEngine.h"

namespace trelo {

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

}  // namespace trelo
