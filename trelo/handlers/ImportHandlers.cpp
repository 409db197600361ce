// Import Data, the held-out error while training with its early stop, and the held-out scores
// after Estimate.
#include <functional>
#include <utility>

#include "platform/CommaText.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "platform/TextLines.h"
#include "trelo/engine/FieldCaptions.h"
#include "trelo/handlers/DisplayHandlers.h"

namespace trelo {

namespace {

const char* const NoEarlyStop =
    "No early stop: the rows to estimate carry no known outputs to measure the held-out error on";

// Clears the engine's measurement hook however the run ends.
class MeasurementHook {
public:
    MeasurementHook(TEngine& engine, std::function<bool(std::int64_t, Extended)> hook)
        : engine_(engine)
    {
        engine_.onMeasurement = std::move(hook);
    }
    ~MeasurementHook() { engine_.onMeasurement = nullptr; }
    MeasurementHook(const MeasurementHook&) = delete;
    MeasurementHook& operator=(const MeasurementHook&) = delete;

private:
    TEngine& engine_;
};

}  // namespace

void DisplayHandlers::ImportClick(const std::string& dataFile, const ImportChoice& choice,
                                  const std::optional<std::string>& estimateFile)
{
    runHandler(window_.dialogs, [&] {
        DisplayElements& w = window_;
        const TableResult data = readTableFile(dataFile);
        if (!data.ok()) {
            w.dialogs.showMessage(data.error);
            return;
        }
        std::optional<DataTable> other;
        if (choice.rows == EstimateRows::File) {
            const TableResult rows = readTableFile(estimateFile.value_or(""));
            if (!rows.ok()) {
                w.dialogs.showMessage(rows.error);
                return;
            }
            other = rows.table;
        }
        ImportedData imported = importData(data.table, choice, engine_.random(), other);
        if (!imported.ok()) {
            w.dialogs.showMessage(imported.error);
            return;
        }
        const std::string inputs = intToText(static_cast<std::int64_t>(imported.inputNames.size()));
        const std::string outputs =
            intToText(static_cast<std::int64_t>(imported.outputNames.size()));
        // A network of another shape cannot go on from the weights held now.
        if (inputs != w.EditNofIpNd.text() || outputs != w.EditNofOpNd.text())
            w.CheckBox1.setChecked(false);
        w.EditNofIpNd.setText(inputs);
        w.EditNofOpNd.setText(outputs);
        w.EditNofIpNd.setEnabled(true);
        w.EditNofOpNd.setEnabled(true);
        w.MemoLoadData.setLines(imported.samples);
        w.MemoResults.setLines(imported.estimates);
        trained_ = false;
        known_ = std::move(imported.known);
        columnNames_ = std::move(imported.inputNames);
        columnNames_.insert(columnNames_.end(), imported.outputNames.begin(),
                            imported.outputNames.end());
        trainingNote_.clear();
        heldOutScores_.clear();
        baseline_.capture();
    });
}

// The rows to estimate still hold the inputs of the known rows, in the network's shape.
bool DisplayHandlers::knownRowsHold() const
{
    const std::vector<std::string> lines = window_.MemoResults.lines();
    const auto inputs = static_cast<std::size_t>(engine_.NofIpNd - 1);
    if (known_.empty() || countNonEmptyLines(lines) != static_cast<int>(known_.inputs.size()) ||
        known_.inputs[0].size() != inputs ||
        known_.outputs[0].size() != static_cast<std::size_t>(engine_.NofOpNd))
        return false;
    try {
        for (std::size_t r = 0; r < known_.inputs.size(); ++r) {
            const std::vector<std::string> items = splitCommaText(lines[r]);
            if (items.size() < inputs)
                return false;
            for (std::size_t j = 0; j < inputs; ++j)
                if (textToExtended(items[j]) != known_.inputs[r][j])
                    return false;
        }
    } catch (const ConversionError&) {
        return false;
    }
    return true;
}

// With known rows to estimate, every full measurement also measures their error norm for the
// curve; with the early stop on (`patience` measurements), the run ends after that many
// measurements without a better one and the weights of the best come back.
void DisplayHandlers::trainWithHeldOut(std::optional<int> patience)
{
    DisplayElements& w = window_;
    trainingNote_.clear();
    if (!knownRowsHold()) {
        if (patience)
            trainingNote_ = NoEarlyStop;
        engine_.StartComput();
        return;
    }
    const bool bias = w.CheckBox2.checked();
    const Extended Coef = realField(w.EditCoefSgm);
    const Extended Thr = bias ? 0 : realField(w.EditThrshld);
    const HeldOutSet heldOut(engine_, known_, bias ? 1.0L : 0.0L);
    BestWeights best(patience.value_or(0));
    std::int64_t stoppedAt = 0;
    {
        const MeasurementHook hook(engine_, [&](std::int64_t Iter, Extended) {
            const Extended norm = heldOut.norm(engine_, Coef, Thr);
            w.Curve.addHeldOutPoint(Iter, norm);
            if (!patience || best.record(engine_, Iter, norm))
                return true;
            stoppedAt = Iter;
            return false;
        });
        engine_.StartComput();
    }
    if (stoppedAt == 0)
        return;
    best.restore(engine_);
    const Convergence kept =
        engine_.EstCnvrgnce(intField(w.EditNofData), Coef, Thr, realField(w.EditTolranc));
    w.EditErrorNorm.setText(scientificText(kept.ErrNorm, 8));
    w.EditLbIter.setText(intToText(best.bestIter()));
    trainingNote_ = "Stopped at iteration " + intToText(stoppedAt) +
                    ": the held-out error had not improved for " + intToText(*patience) +
                    (*patience == 1 ? " measurement" : " measurements") +
                    "; kept the weights of iteration " + intToText(best.bestIter()) +
                    " (held-out error norm " + scientificText(best.bestNorm(), 5) + ")";
}

std::vector<std::string> DisplayHandlers::knownLines() const
{
    std::vector<std::string> lines;
    if (!knownRowsHold())
        return lines;
    for (std::size_t r = 0; r < known_.inputs.size(); ++r) {
        std::vector<std::string> items;
        for (const Extended x : known_.inputs[r])
            items.push_back(exactText(x));
        for (const Extended y : known_.outputs[r])
            items.push_back(exactText(y));
        lines.push_back(joinCommaText(items));
    }
    return lines;
}

std::string DisplayHandlers::summaryLine() const
{
    std::string line = trainingNote_;
    if (!heldOutScores_.empty()) {
        if (!line.empty())
            line += ". ";
        line += "Rows to estimate against their known outputs: ";
        line += heldOutScores_;
    }
    return line;
}

// The scores of the estimates of the known rows, in the data's units.
void DisplayHandlers::scoreHeldOut()
{
    heldOutScores_.clear();
    if (!knownRowsHold())
        return;
    const DisplayElements& w = window_;
    const bool bias = w.CheckBox2.checked();
    const Extended Coef = realField(w.EditCoefSgm);
    const Extended Thr = bias ? 0 : realField(w.EditThrshld);
    heldOutScores_ = scoresText(
        scoreRows(estimateRows(engine_, known_, bias ? 1.0L : 0.0L, Coef, Thr), known_.outputs));
}

}  // namespace trelo
