#include "trelo/handlers/TrainingHandlers.h"

#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "trelo/handlers/FieldCaptions.h"
#include "trelo/handlers/LearningRates.h"
#include "trelo/handlers/NodeCounts.h"

namespace trelo {

namespace {

// How messages name the early stop's count of measurements (its field's own label is the unit).
const char* const EarlyStopName = "Early stop measurements";

const char* const NoEarlyStop =
    "No early stop: the rows to estimate carry no known outputs to measure the held-out error on";

}  // namespace

bool TrainingHandlers::CndtConfirm()
{
    DisplayElements& w = s_.window;
    TEngine& e = s_.engine;
    const auto inputs = readNodeCount(w.EditNofIpNd, w.dialogs);
    if (!inputs)
        return false;
    e.NofIpNd = *inputs + 1;
    const auto hidden = readNodeCount(w.EditNofHdNd, w.dialogs);
    if (!hidden)
        return false;
    e.NofHdNd = *hidden + 1;
    const auto outputs = readNodeCount(w.EditNofOpNd, w.dialogs);
    if (!outputs)
        return false;
    e.NofOpNd = *outputs;
    e.fitTables();
    return true;
}

Extended TrainingHandlers::bias() const
{
    return s_.window.CheckBox2.checked() ? 1.0L : 0.0L;
}

Extended TrainingHandlers::threshold() const
{
    return s_.window.CheckBox2.checked() ? 0.0L : realField(s_.window.EditThrshld);
}

void TrainingHandlers::fixHiddenNode()
{
    s_.window.EditNofHdNd.setEnabled(!s_.window.CheckBox1.checked());
}

void TrainingHandlers::train()
{
    DisplayElements& w = s_.window;
    if (const auto refusal = refuseRates(w.EditRlxParm, w.EditAccParm)) {
        w.dialogs.showMessage(*refusal);
        return;
    }
    s_.trained = false;
    w.EditCoefSgm.setText("1.0");
    if (!CndtConfirm() || !trainable())
        return;
    s_.engine.IntlzArrays();
    if (!DataConfirm())
        return;
    if (intField(w.EditNofData) == 0) {
        w.dialogs.showMessage(captionName(w.MemoLoadData.caption()) + " holds no samples");
        return;
    }
    w.EditNofIpNd.setEnabled(false);
    w.EditNofOpNd.setEnabled(false);
    trainWithHeldOut(earlyStop());
    s_.trained = true;
}

// A network needs an input and an output, and a run at least one iteration.
bool TrainingHandlers::trainable()
{
    DisplayElements& w = s_.window;
    const auto atLeastOne = [&w](std::int64_t value, const std::string& caption) {
        if (value >= 1)
            return true;
        w.dialogs.showMessage(captionName(caption) + " must be at least 1");
        return false;
    };
    return atLeastOne(s_.engine.NofIpNd - 1, w.EditNofIpNd.caption()) &&
           atLeastOne(s_.engine.NofOpNd, w.EditNofOpNd.caption()) &&
           atLeastOne(intField(w.EditMaxIter), w.EditMaxIter.caption()) &&
           (!w.CBEarlyStop.checked() || atLeastOne(*earlyStop(), EarlyStopName));
}

std::optional<int> TrainingHandlers::earlyStop() const
{
    if (!s_.window.CBEarlyStop.checked())
        return std::nullopt;
    return intField(s_.window.EditPatience, EarlyStopName);
}

// With known rows to estimate, every full measurement also measures their error norm for the
// curve; with the early stop on (`patience` measurements), the run ends after that many
// measurements without a better one and the weights of the best come back.
void TrainingHandlers::trainWithHeldOut(std::optional<int> patience)
{
    DisplayElements& w = s_.window;
    TEngine& engine = s_.engine;
    s_.trainingNote.clear();
    if (!s_.knownRowsHold()) {
        if (patience)
            s_.trainingNote = NoEarlyStop;
        StartComput();
        return;
    }
    const Extended Coef = realField(w.EditCoefSgm);
    const Extended Thr = threshold();
    const HeldOutSet heldOut(engine, s_.imported.known, bias());
    BestWeights best(patience.value_or(0));
    std::int64_t stoppedAt = 0;
    StartComput([&](std::int64_t Iter, Extended) {
        const Extended norm = heldOut.norm(engine, Coef, Thr);
        w.Curve.addHeldOutPoint(Iter, norm);
        if (!patience || best.record(engine, Iter, norm))
            return true;
        stoppedAt = Iter;
        return false;
    });
    if (stoppedAt == 0)
        return;
    best.restore(engine);
    const Convergence kept =
        engine.EstCnvrgnce(intField(w.EditNofData), Coef, Thr, realField(w.EditTolranc));
    w.EditErrorNorm.setText(scientificText(kept.ErrNorm, 8));
    w.EditLbIter.setText(intToText(best.bestIter()));
    s_.trainingNote = "Stopped at iteration " + intToText(stoppedAt) +
                      ": the held-out error had not improved for " + intToText(*patience) +
                      (*patience == 1 ? " measurement" : " measurements") +
                      "; kept the weights of iteration " + intToText(best.bestIter()) +
                      " (held-out error norm " + scientificText(best.bestNorm(), 5) + ")";
}

void TrainingHandlers::estimate()
{
    DisplayElements& w = s_.window;
    if (!s_.trained) {
        w.dialogs.showMessage("Train the network before estimating");
        return;
    }
    if (!InptConfirm())
        return;
    EstimateOut();
    scoreHeldOut();
    w.Fitting1.setEnabled(true);
    s_.graphOutputColumn = s_.engine.NofIpNd;  // the inputs come first, then the outputs
}

// The estimates are written without thousands separators: the comma separates the items of a
// results line. Items after the inputs are the outputs of an earlier estimation: they are
// replaced.
void TrainingHandlers::EstimateOut()
{
    DisplayElements& w = s_.window;
    const TEngine& engine = s_.engine;
    const Extended Coef = realField(w.EditCoefSgm);
    const Extended Thr = threshold();
    const int rows = intField(w.EditNofEstm);
    const auto inputs = static_cast<std::size_t>(engine.NofIpNd - 1);
    for (int r = 1; r <= rows; ++r) {
        const std::vector<Extended> o = engine.EstimateOut(engine.EstmX[r], Coef, Thr);
        std::vector<std::string> items = splitCommaText(w.MemoResults.line(r - 1));
        if (items.size() > inputs)
            items.resize(inputs);
        std::string line = joinCommaText(items);
        for (const Extended value : o)
            line += ", " + plainNumberText(value, 12, 5);
        w.MemoResults.setLine(r - 1, line);
    }
}

// The scores of the estimates of the known rows, in the data's units.
void TrainingHandlers::scoreHeldOut()
{
    s_.heldOutScores.clear();
    if (!s_.knownRowsHold())
        return;
    const Extended Coef = realField(s_.window.EditCoefSgm);
    const Extended Thr = threshold();
    const KnownRows& known = s_.imported.known;
    s_.heldOutScores =
        scoresText(scoreRows(estimateRows(s_.engine, known, bias(), Coef, Thr), known.outputs));
}

std::string TrainingHandlers::summaryLine() const
{
    std::string line = s_.trainingNote;
    if (!s_.heldOutScores.empty()) {
        if (!line.empty())
            line += ". ";
        line += "Rows to estimate against their known outputs: ";
        line += s_.heldOutScores;
    }
    return line;
}

}  // namespace trelo
