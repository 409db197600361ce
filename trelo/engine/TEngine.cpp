#include "trelo/engine/TEngine.h"

#include <algorithm>
#include <cmath>

namespace trelo {

void TEngine::IntlzArrays()
{
    const int inputs = std::min(NofIpNd, SupvX.columns());
    const int outputs = std::min(NofOpNd, SupvY.columns());
    for (int r = 1; r <= SupvX.rows(); ++r)
        for (int i = 1; i <= inputs; ++i)
            SupvX[r][i] = 0;
    for (int r = 1; r <= SupvY.rows(); ++r)
        for (int k = 1; k <= outputs; ++k)
            SupvY[r][k] = 0;
}

void TEngine::fitTables()
{
    for (TWghtTable* table : {&WghtIH, &AccIHTable})
        table->fit(NofIpNd, NofHdNd);
    for (TWghtTable* table : {&WghtHO, &AccHOTable})
        table->fit(NofHdNd, NofOpNd);
    for (TNodeRow* row : {&MaxX, &MinX})
        row->holdNodes(NofIpNd);
    for (TNodeRow* row : {&MaxY, &MinY})
        row->holdNodes(NofOpNd);
}

Extended TEngine::tableBytes(int NofIpNd, int NofHdNd, int NofOpNd)
{
    // Slot 0 of every row and column is held too.
    const auto slots = [](int rows, int columns) {
        return (static_cast<Extended>(rows) + 1) * (static_cast<Extended>(columns) + 1);
    };
    return 2 * (slots(NofIpNd, NofHdNd) + slots(NofHdNd, NofOpNd)) *
           static_cast<Extended>(sizeof(Extended));
}

std::string initialWeightsName(InitialWeights choice)
{
    return choice == InitialWeights::Scaled ? "scaled" : "classic";
}

std::optional<InitialWeights> initialWeightsNamed(const std::string& name)
{
    if (name == "classic")
        return InitialWeights::ZeroToOne;
    if (name == "scaled")
        return InitialWeights::Scaled;
    return std::nullopt;
}

// Scaled: uniform in (-1/sqrt(n), 1/sqrt(n)) for a node with n inputs (bias slot included), one
// draw per weight in the order of the draw in [0, 1). Inputs on the working range then give
// every hidden node a net input of about the same spread whatever the layer's width, so the
// sigmoids start in their steep middle instead of saturating.
void TEngine::GnrtIniWght()
{
    fitTables();
    random_.reseed();
    const bool scaled = Init == InitialWeights::Scaled;
    const auto draw = [this, scaled](int fanIn) {
        const Extended u = random_.nextReal();
        return scaled ? (2 * u - 1) / std::sqrt(static_cast<Extended>(fanIn)) : u;
    };
    for (int i = 1; i <= NofIpNd; ++i)
        for (int j = 1; j <= NofHdNd; ++j)
            WghtIH[i][j] = draw(NofIpNd);
    for (int j = 1; j <= NofHdNd; ++j)
        for (int k = 1; k <= NofOpNd; ++k)
            WghtHO[j][k] = draw(NofHdNd);
    Updates = 0;
    LastErrNorm = 0;
}

}  // namespace trelo
