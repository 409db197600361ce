// The training run as the window shows it: the trainer steps and measures; this writes the
// gauge, the counter and the norm, polls Escape and asks whether to go on at the maximum.
#include "platform/NumberText.h"
#include "trelo/engine/NetworkFile.h"
#include "trelo/engine/Trainer.h"
#include "trelo/handlers/FieldCaptions.h"
#include "trelo/handlers/TrainingHandlers.h"

namespace trelo {

namespace {

constexpr const char* OverMaxQuestion = "Over Max Iteration.  Continue?";
// Why a run that did not converge ended, after "Stopped at iteration N: ".
constexpr const char* EscapeStop = "Escape pressed";
constexpr const char* MaximumStop = "the maximum iteration, not continued";

}  // namespace

// The gauge is painted only on a change of position.
void TrainingHandlers::showGauge(std::int64_t Iter, std::int64_t MaxIter)
{
    const int position = gaugePosition(Iter, MaxIter);
    if (position != s_.window.Gauge1.position())
        s_.window.Gauge1.setPosition(position);
}

// Each iteration whose number is a multiple of the display interval first shows that number and
// the norm measured in the iteration before. At the end the fields show the updates made and the
// norm last measured for the weights as they are; the gauge is full after a run that went to its
// end, and stays where Escape or the early stop cut a run short.
void TrainingHandlers::StartComput(const MeasurementHook& onMeasurement)
{
    DisplayElements& w = s_.window;
    TEngine& engine = s_.engine;
    const bool fresh = !w.CheckBox1.checked() || engine.Updates <= 0;
    // Continued after an early stop, the network trains on from its own iteration: on a new
    // curve, as the old one runs past it.
    if (!fresh && s_.curvePastNetwork)
        w.Curve.startCurve();
    s_.curvePastNetwork = false;
    if (fresh)
        engine.Init =
            w.CBScaledWeights.checked() ? InitialWeights::Scaled : InitialWeights::ZeroToOne;
    Trainer trainer(engine, engine.random(), w.Curve, fresh,
                    [&w] { return w.dialogs.escapePressed(); });
    trainer.onMeasurement = onMeasurement;
    if (fresh)
        w.EditIterInc.setText(w.EditMaxIter.text());

    TrainingConditions c{};
    if (w.CBPerPass.checked())
        c.Check = CheckMode::OncePerPass;
    const auto readConditions = [&] {
        c.Coef = realField(w.EditCoefSgm);
        c.Thr = threshold();
        c.Eta = realField(w.EditRlxParm, s_.fieldName(w.EditRlxParm));
        c.Alpha = realField(w.EditAccParm, s_.fieldName(w.EditAccParm));
        c.Tol = realField(w.EditTolranc, s_.fieldName(w.EditTolranc));
    };
    const auto readSampleCount = [&] {
        c.NSmpl = intField(w.EditNofData);
        trainer.setConditions(c);
    };
    readConditions();
    std::int64_t MaxIter = intField(w.EditMaxIter, s_.fieldName(w.EditMaxIter));
    readSampleCount();

    bool goOn = true;
    bool cut = false;
    const char* stoppedBy = nullptr;  // Escape or No at the maximum, for the status line
    while (goOn) {
        const std::int64_t Iter = trainer.updates() + 1;
        showGauge(Iter, MaxIter);
        if (Trainer::shownAt(Iter)) {
            w.EditLbIter.setText(intToText(Iter));
            w.EditErrorNorm.setText(scientificText(trainer.errorNorm(), 5));
        }
        if (w.dialogs.escapePressed()) {
            cut = true;
            stoppedBy = EscapeStop;
            break;
        }

        const bool aboveTolerance = trainer.step(MaxIter);
        goOn = aboveTolerance;
        if (trainer.escaped() || trainer.stopped()) {
            cut = true;
            if (trainer.escaped())
                stoppedBy = EscapeStop;
            break;
        }
        if (Iter >= MaxIter) {
            w.EditErrorNorm.setText(scientificText(trainer.errorNorm(), 5));
            goOn = w.dialogs.askYesNo(OverMaxQuestion);
            if (!goOn && aboveTolerance)
                stoppedBy = MaximumStop;
            if (goOn) {
                MaxIter = std::int64_t{intField(w.EditMaxIter, s_.fieldName(w.EditMaxIter))} +
                          intField(w.EditIterInc);
                w.EditMaxIter.setText(intToText(MaxIter));
                readConditions();
                readSampleCount();
            }
        }
    }

    trainer.finish();
    w.EditErrorNorm.setText(errorNormText(trainer.errorNorm()));
    w.EditLbIter.setText(intToText(trainer.updates()));
    if (stoppedBy)
        s_.runNotes.push_back("Stopped at iteration " + intToText(trainer.updates()) + ": " +
                              stoppedBy + "; error norm " + errorNormText(trainer.errorNorm()));
    if (!cut && w.Gauge1.position() != 100)
        w.Gauge1.setPosition(100);
}

}  // namespace trelo
