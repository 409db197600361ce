// The supervised samples and the rows to estimate as the engine's normalised tables.
#include "trelo/engine/TEngine.h"

namespace trelo {

namespace {

// Rows of inputs into `X` from row 1, `bias` in column `biasColumn`; with `Y`, the values after
// the inputs into Y. A table too small for the rows grows to hold them.
void fillTables(const ValueRows& rows, int inputs, int biasColumn, Extended bias, TSmplTable& X,
                TSmplTable* Y)
{
    const auto count = rows.size();
    if (count + 1 > X.size())
        X = TSmplTable(count);
    if (Y && count + 1 > Y->size())
        *Y = TSmplTable(count);
    for (std::size_t r = 0; r < count; ++r) {
        const std::vector<Extended>& row = rows[r];
        for (int j = 1; j <= inputs; ++j)
            X[r + 1][j] = row[static_cast<std::size_t>(j - 1)];
        X[r + 1][biasColumn] = bias;
        if (Y)
            for (std::size_t k = static_cast<std::size_t>(inputs); k < row.size(); ++k)
                (*Y)[r + 1][k - static_cast<std::size_t>(inputs) + 1] = row[k];
    }
}

}  // namespace

std::optional<int> TEngine::DataConfirm(const ValueRows& samples, Extended bias)
{
    const int inputs = NofIpNd - 1;
    const auto rows = static_cast<int>(samples.size());
    Bias = bias;
    fillTables(samples, inputs, NofIpNd, bias, SupvX, &SupvY);
    FindMaxMinX(SupvX, rows, inputs, MaxX, MinX);
    FindMaxMinX(SupvY, rows, NofOpNd, MaxY, MinY);
    if (rows > 0)
        for (int column = 1; column <= inputs + NofOpNd; ++column) {
            const bool input = column <= inputs;
            const int j = input ? column : column - inputs;
            if (input ? MaxX[j] == MinX[j] : MaxY[j] == MinY[j])
                return column;
        }
    TransfRange(SupvX, MaxX, MinX, rows, inputs);
    TransfRange(SupvY, MaxY, MinY, rows, NofOpNd);
    return std::nullopt;
}

void TEngine::InptConfirm(const ValueRows& rows, Extended bias)
{
    const int inputs = NofIpNd - 1;
    Bias = bias;
    fillTables(rows, inputs, NofIpNd, bias, EstmX, nullptr);
    TransfRange(EstmX, MaxX, MinX, static_cast<int>(rows.size()), inputs);
}

}  // namespace trelo
