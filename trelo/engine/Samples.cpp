// The supervised samples and the rows to estimate as the engine's normalised tables.
#include <algorithm>

#include "trelo/engine/TEngine.h"

namespace trelo {

namespace {

// Rows of inputs into `X` from row 1, `bias` in column `biasColumn`, the last; with `Y`, the
// `outputs` values after the inputs into Y. Each table holds the rows and its columns, and row 1
// (zeros) even without rows.
void fillTables(const ValueRows& rows, int inputs, int biasColumn, Extended bias, TSmplTable& X,
                TSmplTable* Y, int outputs)
{
    const auto count = rows.size();
    const int tableRows = std::max(static_cast<int>(count), 1);
    X = TSmplTable(tableRows, biasColumn);
    if (Y)
        *Y = TSmplTable(tableRows, outputs);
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

std::optional<int> TEngine::DataConfirm(const ValueRows& samples, Extended bias,
                                        bool keepConstantInputs)
{
    const int inputs = NofIpNd - 1;
    const auto rows = static_cast<int>(samples.size());
    Bias = bias;
    fitTables();
    fillTables(samples, inputs, NofIpNd, bias, SupvX, &SupvY, NofOpNd);
    FindMaxMinX(SupvX, rows, inputs, MaxX, MinX);
    FindMaxMinX(SupvY, rows, NofOpNd, MaxY, MinY);
    if (rows > 0)
        for (int column = keepConstantInputs ? inputs + 1 : 1; column <= inputs + NofOpNd;
             ++column) {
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
    fitTables();
    fillTables(rows, inputs, NofIpNd, bias, EstmX, nullptr, 0);
    TransfRange(EstmX, MaxX, MinX, static_cast<int>(rows.size()), inputs);
}

}  // namespace trelo
