// Held-out rows: their error norm, their estimates and the scores of the estimates.
#include "trelo/engine/HeldOut.h"

#include <algorithm>
#include <cmath>

#include "platform/FloatFaults.h"
#include "platform/NumberText.h"

namespace trelo {

namespace {

// Each known row's values into a row from 1, mapped with TransfRange's formula, with one slot
// more behind them for a bias node.
std::vector<TNodeRow> mappedRows(const ValueRows& rows, const TNodeRow& Max, const TNodeRow& Min)
{
    // An empty row list gives zero columns, so the table and every mapped row hold nothing but the
    // bias slot.
    const int columns = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    TSmplTable table(static_cast<int>(rows.size()), columns);
    for (std::size_t r = 0; r < rows.size(); ++r)
        std::copy(rows[r].begin(), rows[r].end(), table[static_cast<int>(r) + 1].begin() + 1);
    // TransfRange maps every column in place with the given Max and Min, so held-out rows share
    // the supervised scale.
    TEngine::TransfRange(table, Max, Min, static_cast<int>(rows.size()), columns);
    std::vector<TNodeRow> mapped(rows.size(), TNodeRow(columns + 1));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ConstRow values = table[static_cast<int>(r) + 1];
        std::copy(values.begin(), values.end(), mapped[r].begin());
    }
    return mapped;
}

std::size_t largestColumn(const std::vector<Extended>& values)
{
    return static_cast<std::size_t>(std::max_element(values.begin(), values.end()) -
                                    values.begin());
}

}  // namespace

HeldOutSet::HeldOutSet(const TEngine& engine, const KnownRows& known, Extended bias)
    : x_(mappedRows(known.inputs, engine.MaxX, engine.MinX)),
      t_(mappedRows(known.outputs, engine.MaxY, engine.MinY))
{
    // The bias goes in slot NofIpNd of each input row, the slot the forward pass reads as its last
    // input.
    for (TNodeRow& row : x_)
        row[engine.NofIpNd] = bias;
}

Extended HeldOutSet::norm(const TEngine& engine, Extended Coef, Extended Thr) const
{
    Extended sum = 0;
    for (std::size_t r = 0; r < x_.size(); ++r)
        sum = engine.addRowError(x_[r], t_[r], Coef, Thr, sum);
    // With zero rows the sum stays 0 and the divisor is 0; that case is left to fp::divide.
    return fp::divide(sum, static_cast<Extended>(x_.size()), "held-out error norm");
}

ValueRows estimateRows(const TEngine& engine, const KnownRows& known, Extended bias, Extended Coef,
                       Extended Thr)
{
    std::vector<TNodeRow> x = mappedRows(known.inputs, engine.MaxX, engine.MinX);
    ValueRows estimates;
    estimates.reserve(x.size());
    // Each estimate is computed from the input row on the working scale, and EstimateOut brings it
    // back to the raw output scale.
    for (TNodeRow& row : x) {
        row[engine.NofIpNd] = bias;
        estimates.push_back(engine.EstimateOut(row, Coef, Thr));
    }
    return estimates;
}

// The estimates must have a row for each known row, and at least as many columns. Example:
// estimates 1 and 3 against known 2 and 3 give sum 1 and RMSE sqrt(1/2) ≈ 0.70711.
HeldOutScores scoreRows(const ValueRows& estimates, const ValueRows& known)
{
    HeldOutScores scores;
    if (known.empty())
        return scores;
    const std::size_t outputs = known[0].size();
    const auto rows = static_cast<Extended>(known.size());
    for (std::size_t k = 0; k < outputs; ++k) {
        Extended sum = 0;
        for (std::size_t r = 0; r < known.size(); ++r)
            sum += (estimates[r][k] - known[r][k]) * (estimates[r][k] - known[r][k]);
        scores.rmse.push_back(std::sqrt(sum / rows));
    }
    if (outputs >= 2) {
        std::size_t right = 0;
        for (std::size_t r = 0; r < known.size(); ++r)
            right += largestColumn(estimates[r]) == largestColumn(known[r]) ? 1 : 0;
        scores.accuracy = static_cast<Extended>(right) / rows;
    }
    return scores;
}

std::string scoresText(const HeldOutScores& scores)
{
    std::string text = "RMSE=";
    for (std::size_t k = 0; k < scores.rmse.size(); ++k)
        text += (k > 0 ? "," : "") + plainNumberText(scores.rmse[k], 12, 5);
    // Accuracy is printed whenever it was set, even when it is 0.
    if (scores.accuracy)
        text += " Accuracy=" + plainNumberText(*scores.accuracy, 12, 5);
    return text;
}

bool BestWeights::record(const TEngine& engine, std::int64_t Iter, Extended norm)
{
    // bestIter_ 0 means no measurement yet, so the first call always records.
    if (bestIter_ == 0 || norm < bestNorm_) {
        bestIter_ = Iter;
        bestNorm_ = norm;
        WghtIH_ = engine.WghtIH;
        WghtHO_ = engine.WghtHO;
        AccIH_ = engine.AccIHTable;
        AccHO_ = engine.AccHOTable;
        return true;
    }
    // Example: patience 3 and passLength 100 with the best at update 500 give a wait of max(300,
    // 500) = 500, so the call at update 1000 returns false.
    return Iter - bestIter_ < wait();
}

// The wait grows with the run: at least `patience` passes, and at least as many updates as led up
// to the best.
std::int64_t BestWeights::wait() const
{
    return std::max(patience_ * passLength_, bestIter_);
}

void BestWeights::restore(TEngine& engine) const
{
    engine.WghtIH = WghtIH_;
    engine.WghtHO = WghtHO_;
    engine.AccIHTable = AccIH_;
    engine.AccHOTable = AccHO_;
    // Updates is reset to the best iteration, so the counter matches the restored weights.
    engine.Updates = bestIter_;
}

}  // namespace trelo
