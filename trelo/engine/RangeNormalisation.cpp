// Mapping columns between their raw range and the working range 0.1..0.9.
#include "platform/FloatFaults.h"
#include "trelo/engine/TEngine.h"

namespace trelo {

// Both rows start from sample row 1 and widen over rows 1..rows, which visits row 1 again to no
// effect.
void TEngine::FindMaxMinX(const TSmplTable& table, int rows, int columns, TNodeRow& Max,
                          TNodeRow& Min)
{
    Max.holdNodes(columns);
    Min.holdNodes(columns);
    for (int j = 1; j <= columns; ++j) {
        Max[j] = table[1][j];
        Min[j] = table[1][j];
    }
    for (int r = 1; r <= rows; ++r)
        for (int j = 1; j <= columns; ++j) {
            if (Max[j] < table[r][j])
                Max[j] = table[r][j];
            if (table[r][j] < Min[j])
                Min[j] = table[r][j];
        }
}

void TEngine::TransfRange(TSmplTable& table, const TNodeRow& Max, const TNodeRow& Min, int rows,
                          int columns)
{
    for (int r = 1; r <= rows; ++r)
        for (int j = 1; j <= columns; ++j) {
            // A column whose values are all equal maps to 0 rather than into the working range,
            // which also avoids dividing by a zero range.
            if (Max[j] == Min[j]) {
                table[r][j] = 0;
                continue;
            }
            // With Min 2, Max 6 and the working range 0.1..0.9, the value 4 becomes 2 × 0.8 / 4 +
            // 0.1 = 0.5. Every intermediate result passes through the checked float operations
            // under the name TransfRange.
            const Extended scaled = fp::checked((table[r][j] - Min[j]) * RangeWidth, "TransfRange");
            const Extended range = fp::checked(Max[j] - Min[j], "TransfRange");
            table[r][j] =
                fp::checked(fp::divide(scaled, range, "TransfRange") + RangeLower, "TransfRange");
        }
}

void TEngine::RTransRange(TNodeRow& row, const TNodeRow& Max, const TNodeRow& Min, int columns)
{
    // This reverses TransfRange for one row: 0.5 with Min 2 and Max 6 gives (0.4 / 0.8) × 4 + 2 =
    // 4. For a column with Max equal to Min, any value gives back Min.
    for (int j = 1; j <= columns; ++j)
        row[j] = fp::checked(((row[j] - RangeLower) / RangeWidth) * (Max[j] - Min[j]) + Min[j],
                             "RTransRange");
}

}  // namespace trelo
