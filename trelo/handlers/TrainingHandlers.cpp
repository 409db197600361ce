#include "trelo/handlers/TrainingHandlers.h"

#include "platform/CommaText.h"
#include "platform/NumberText.h"
#include "platform/SystemMemory.h"
#include "trelo/engine/NetworkFile.h"
#include "trelo/handlers/FieldCaptions.h"
#include "trelo/handlers/LearningRates.h"
#include "trelo/handlers/NodeCounts.h"

namespace trelo {

namespace {

// How messages name the early stop's count of passes (its field's own label is the unit).
const char* const EarlyStopName = "Early stop passes";

// Early stopping decides on rows that are not trained on and not estimated; without them it
// would decide on the rows whose scores it then reports.
const char* const NoValidationRows =
    "Early stopping watches the validation rows: import a table with a validation share of the "
    "training rows, or untick the early stop";

// Allowed: the outputs then learn one value each, the same for every row.
const char* const NoHiddenNodesNote =
    "0 hidden nodes: each output sees only the bias node and learns one value, the same "
    "estimate for every row";

}  // namespace

bool TrainingHandlers::CndtConfirm()
{
    DisplayElements& w = s_.window;
    const auto inputs = readNodeCount(w.EditNofIpNd, s_.fieldName(w.EditNofIpNd), w.dialogs);
    if (!inputs)
        return false;
    const auto hidden = readNodeCount(w.EditNofHdNd, s_.fieldName(w.EditNofHdNd), w.dialogs);
    if (!hidden)
        return false;
    const auto outputs = readNodeCount(w.EditNofOpNd, s_.fieldName(w.EditNofOpNd), w.dialogs);
    if (!outputs)
        return false;
    // Refused before the engine takes the shape, so its counts always match its tables.
    if (const auto refusal =
            refuseNetworkMemory(*inputs, *hidden, *outputs, physicalMemoryBytes())) {
        w.dialogs.showMessage(*refusal);
        return false;
    }
    TEngine& e = s_.engine;
    e.NofIpNd = *inputs + 1;
    e.NofHdNd = *hidden + 1;
    e.NofOpNd = *outputs;
    e.fitTables();
    return true;
}

Extended TrainingHandlers::bias() const
{
    return s_.window.CheckBox2.checked() ? 1.0L : 0.0L;
}

NodeFunction TrainingHandlers::nodeFunction() const
{
    return {realField(s_.window.EditCoefSgm), threshold(), bias()};
}

Extended TrainingHandlers::threshold() const
{
    return s_.window.CheckBox2.checked()
               ? 0.0L
               : realField(s_.window.EditThrshld, s_.fieldName(s_.window.EditThrshld));
}

void TrainingHandlers::fixHiddenNode()
{
    s_.window.EditNofHdNd.setEnabled(!s_.window.CheckBox1.checked());
}

void TrainingHandlers::train()
{
    DisplayElements& w = s_.window;
    if (const auto refusal = refuseRates(w.EditRlxParm, s_.fieldName(w.EditRlxParm), w.EditAccParm,
                                         s_.fieldName(w.EditAccParm))) {
        w.dialogs.showMessage(*refusal);
        return;
    }
    s_.trained = false;
    s_.forgetRun();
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
    if (s_.engine.NofHdNd == 1)
        s_.runNotes.emplace_back(NoHiddenNodesNote);
    trainWithHeldOut(earlyStop());
    s_.trained = true;
    s_.networkFile.clear();
}

// A network needs an input and an output, and a run at least one iteration.
bool TrainingHandlers::trainable()
{
    DisplayElements& w = s_.window;
    const auto atLeastOne = [&w](std::int64_t value, const std::string& name) {
        if (value >= 1)
            return true;
        w.dialogs.showMessage(name + " must be at least 1");
        return false;
    };
    return atLeastOne(s_.engine.NofIpNd - 1, s_.fieldName(w.EditNofIpNd)) &&
           atLeastOne(s_.engine.NofOpNd, s_.fieldName(w.EditNofOpNd)) &&
           atLeastOne(intField(w.EditMaxIter, s_.fieldName(w.EditMaxIter)),
                      s_.fieldName(w.EditMaxIter)) &&
           (!w.CBEarlyStop.checked() || atLeastOne(*earlyStop(), EarlyStopName)) &&
           validationForEarlyStop();
}

bool TrainingHandlers::validationForEarlyStop()
{
    if (!s_.window.CBEarlyStop.checked() || s_.validationRowsHold())
        return true;
    s_.window.dialogs.showMessage(NoValidationRows);
    return false;
}

std::optional<int> TrainingHandlers::earlyStop() const
{
    if (!s_.window.CBEarlyStop.checked())
        return std::nullopt;
    return intField(s_.window.EditPatience, EarlyStopName);
}

// With validation rows or known rows to estimate, every full measurement also measures their
// error norms for the curve. With the early stop on (`patience` passes), the run ends once the
// validation error has not improved for that many passes and for as many updates as led up to
// its best, and the network of the best comes back.
// The rows to estimate are only measured, never decided on.
void TrainingHandlers::trainWithHeldOut(std::optional<int> patience)
{
    DisplayElements& w = s_.window;
    TEngine& engine = s_.engine;
    s_.trainingNote.clear();
    const bool validating = s_.validationRowsHold();
    const bool heldOutKnown = s_.knownRowsHold();
    if (!validating && !heldOutKnown) {
        StartComput();
        return;
    }
    const Extended Coef = realField(w.EditCoefSgm);
    const Extended Thr = threshold();
    const int NSmpl = intField(w.EditNofData);
    std::optional<HeldOutSet> validation, heldOut;
    if (validating)
        validation.emplace(engine, s_.imported.validation, bias());
    if (heldOutKnown)
        heldOut.emplace(engine, s_.imported.known, bias());
    BestWeights best(patience.value_or(0), NSmpl);
    std::int64_t stoppedAt = 0;
    StartComput([&](std::int64_t Iter, Extended) {
        if (heldOut)
            w.Curve.addHeldOutPoint(Iter, heldOut->norm(engine, Coef, Thr));
        if (!validation)
            return true;
        const Extended norm = validation->norm(engine, Coef, Thr);
        w.Curve.addValidationPoint(Iter, norm);
        if (!patience || best.record(engine, Iter, norm))
            return true;
        stoppedAt = Iter;
        return false;
    });
    if (stoppedAt == 0)
        return;
    // The kept network is the one shown, saved and continued: its updates and its error norm.
    best.restore(engine);
    s_.curvePastNetwork = true;
    engine.LastErrNorm =
        engine.EstCnvrgnce(NSmpl, Coef, Thr, realField(w.EditTolranc, s_.fieldName(w.EditTolranc)))
            .ErrNorm;
    w.EditErrorNorm.setText(errorNormText(engine.LastErrNorm));
    w.EditLbIter.setText(intToText(engine.Updates));
    const std::int64_t passes = (stoppedAt - best.bestIter()) / NSmpl;
    s_.trainingNote = "Stopped at iteration " + intToText(stoppedAt) +
                      ": the validation error had not improved for " + intToText(passes) +
                      (passes == 1 ? " pass" : " passes") + " (at least " + intToText(*patience) +
                      " and as many as up to its best); kept the weights of iteration " +
                      intToText(best.bestIter()) + " (validation error norm " +
                      scientificText(best.bestNorm(), 5) + ")";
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

std::string TrainingHandlers::summaryText() const
{
    std::vector<std::string> lines{s_.importNote};
    lines.insert(lines.end(), s_.runNotes.begin(), s_.runNotes.end());
    lines.push_back(s_.trainingNote);
    if (!s_.heldOutScores.empty())
        lines.push_back("Rows to estimate against their known outputs: " + s_.heldOutScores);
    std::string text;
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        if (!text.empty())
            text += "\n";
        text += line;
    }
    return text;
}

}  // namespace trelo
