// Reading the supervised samples and the rows to estimate from the memos.
#include <string>

#include "platform/CommaText.h"
#include "platform/FileNames.h"
#include "platform/NamedNumbers.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "trelo/engine/FieldCaptions.h"
#include "trelo/engine/TEngine.h"

namespace trelo {

// Counts the rows of `memo` (its lines less the empty ones), writes the count into `countField`
// and reads rows 1..count: the first n_in items into X (bias value behind them) and, with Y, the
// next n_out items into Y. A short line or too many rows end the reading with a message; an item
// that is no number raises a ConversionError naming the memo and the line.
bool TEngine::readRows(const MemoSource& source, int itemsNeeded, TSmplTable& X, TSmplTable* Y)
{
    const int rows = countNonEmptyLines(source.memo.lines());
    source.countField.setText(intToText(rows));
    if (rows > MaxSampleRows) {
        window_.dialogs.showMessage(captionName(source.countField.caption()) + " " +
                                    intToText(rows) + " is out of range 0.." +
                                    intToText(MaxSampleRows));
        return false;
    }
    const int inputs = NofIpNd - 1;
    const Extended bias = biasValue();
    for (int r = 1; r <= rows; ++r) {
        const std::vector<std::string> items = splitCommaText(source.memo.line(r - 1));
        if (static_cast<int>(items.size()) < itemsNeeded) {
            window_.dialogs.showMessage("Number of data is few at " + memoLineName(source, r));
            return false;
        }
        const std::string where = source.memo.caption() + " line " + intToText(r);
        for (int j = 1; j <= inputs; ++j)
            X[r][j] = textToExtended(items[j - 1], where);
        X[r][NofIpNd] = bias;
        if (Y)
            for (int k = 1; k <= NofOpNd; ++k)
                (*Y)[r][k] = textToExtended(items[inputs + k - 1], where);
    }
    return true;
}

std::string TEngine::memoLineName(const MemoSource& source, int r)
{
    std::string name = "line " + intToText(r) + " of " + captionName(source.memo.caption());
    if (source.file && source.file->lines == source.memo.lines())
        name += " (" + fileLineName(source.file->fileName, source.file->firstLine + r - 1) + ")";
    return name;
}

bool TEngine::DataConfirm()
{
    const int inputs = NofIpNd - 1;
    if (!readRows({window_.MemoLoadData, window_.EditNofData, samplesFile}, inputs + NofOpNd, SupvX,
                  &SupvY))
        return false;
    const int rows = intField(window_.EditNofData);
    FindMaxMinX(SupvX, rows, inputs, MaxX, MinX);
    FindMaxMinX(SupvY, rows, NofOpNd, MaxY, MinY);
    if (rows > 0 && !rangesHaveWidth(inputs))
        return false;
    TransfRange(SupvX, MaxX, MinX, rows, inputs);
    TransfRange(SupvY, MaxY, MinY, rows, NofOpNd);
    return true;
}

// A column whose samples all hold one value has no range to map onto the working range.
bool TEngine::rangesHaveWidth(int inputs)
{
    for (int column = 1; column <= inputs + NofOpNd; ++column) {
        const bool input = column <= inputs;
        const int j = input ? column : column - inputs;
        if (input ? MaxX[j] == MinX[j] : MaxY[j] == MinY[j]) {
            window_.dialogs.showMessage("Column " + intToText(column) +
                                        " of the supervised data has one value only; "
                                        "ranges need two");
            return false;
        }
    }
    return true;
}

bool TEngine::InptConfirm()
{
    const int inputs = NofIpNd - 1;
    if (!readRows({window_.MemoResults, window_.EditNofEstm, rowsFile}, inputs, EstmX, nullptr))
        return false;
    TransfRange(EstmX, MaxX, MinX, intField(window_.EditNofEstm), inputs);
    return true;
}

}  // namespace trelo
