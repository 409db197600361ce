// Reading the supervised samples and the rows to estimate from the memos.
#include <string>

#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "trelo/engine/TEngine.h"

namespace trelo {

// Counts the rows of `memo` (its lines less the empty ones), writes the count into `countField`
// and reads rows 1..count: the first n_in items into X (bias value behind them) and, with Y, the
// next n_out items into Y. A short line or too many rows end the reading with a message.
bool TEngine::readRows(Memo& memo, Field& countField, const char* what, int itemsNeeded,
                       TSmplTable& X, TSmplTable* Y)
{
    const int rows = countNonEmptyLines(memo.lines());
    countField.setText(intToText(rows));
    if (rows > MaxSampleRows) {
        window_.dialogs.showMessage(std::string(what) + " " + intToText(rows) +
                                    " is out of range 0.." + intToText(MaxSampleRows));
        return false;
    }
    const int inputs = NofIpNd - 1;
    const Extended bias = biasValue();
    for (int r = 1; r <= rows; ++r) {
        const std::vector<std::string> items = splitCommaText(memo.line(r - 1));
        if (static_cast<int>(items.size()) < itemsNeeded) {
            window_.dialogs.showMessage("Number of data is few at line " + intToText(r));
            return false;
        }
        for (int j = 1; j <= inputs; ++j)
            X[r][j] = textToExtended(items[j - 1]);
        X[r][NofIpNd] = bias;
        if (Y)
            for (int k = 1; k <= NofOpNd; ++k)
                (*Y)[r][k] = textToExtended(items[inputs + k - 1]);
    }
    return true;
}

bool TEngine::DataConfirm()
{
    const int inputs = NofIpNd - 1;
    if (!readRows(window_.MemoLoadData, window_.EditNofData, "Number of Supervised Data",
                  inputs + NofOpNd, SupvX, &SupvY))
        return false;
    const int rows = textToInt(window_.EditNofData.text());
    FindMaxMinX(SupvX, rows, inputs, MaxX, MinX);
    FindMaxMinX(SupvY, rows, NofOpNd, MaxY, MinY);
    TransfRange(SupvX, MaxX, MinX, rows, inputs);
    TransfRange(SupvY, MaxY, MinY, rows, NofOpNd);
    return true;
}

bool TEngine::InptConfirm()
{
    const int inputs = NofIpNd - 1;
    if (!readRows(window_.MemoResults, window_.EditNofEstm, "Number of Data to Estimate", inputs,
                  EstmX, nullptr))
        return false;
    TransfRange(EstmX, MaxX, MinX, textToInt(window_.EditNofEstm.text()), inputs);
    return true;
}

}  // namespace trelo
