// The training run as the window shows it: the trainer steps and measures; this writes the
// gauge, the counter and the norm, polls Escape and asks whether to go on at the maximum.
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "trelo/engine/FieldCaptions.h"
#include "trelo/engine/NetworkFile.h"
#include "trelo/engine/TEngine.h"
#include "trelo/engine/Trainer.h"

namespace trelo {

namespace {

constexpr const char* OverMaxQuestion = "Over Max Iteration.  Continue?";

}  // namespace

// Position (Iter * 100) / MaxIter for Iter >= 1, halves to even, held within 0..100. Worked out
// in whole numbers, once per update: for a maximum below 2^50 the quotient's fraction never lies
// within an Extended rounding of one half, so this is the position the Extended quotient rounds
// to. A maximum of 0 is a division by zero.
int gaugePosition(std::int64_t Iter, std::int64_t MaxIter)
{
    if (MaxIter == 0)
        throw DivisionByZero("gauge position");
    if (MaxIter < 0)
        return 0;
    if (Iter >= MaxIter)
        return 100;
    const std::int64_t scaled = Iter * 100;
    std::int64_t position = scaled / MaxIter;
    const std::int64_t twiceRest = 2 * (scaled % MaxIter);
    if (twiceRest > MaxIter || (twiceRest == MaxIter && position % 2 == 1))
        ++position;
    return static_cast<int>(position);
}

// The gauge is painted only on a change of position.
void TEngine::showGauge(std::int64_t Iter, std::int64_t MaxIter)
{
    const int position = gaugePosition(Iter, MaxIter);
    if (position != window_.Gauge1.position())
        window_.Gauge1.setPosition(position);
}

// Each iteration whose number is a multiple of the display interval first shows that number and
// the norm measured in the iteration before. At the end the fields show the updates made and the
// norm last measured for the weights as they are.
void TEngine::StartComput()
{
    EngineElements& w = window_;
    const bool fresh = !w.CheckBox1.checked() || Updates <= 0;
    Trainer trainer(*this, random_, w.Curve, fresh, [&w] { return w.dialogs.escapePressed(); });
    if (fresh)
        w.EditIterInc.setText(w.EditMaxIter.text());

    TrainingConditions c{};
    if (w.CBPerPass.checked())
        c.Check = CheckMode::OncePerPass;
    const auto readConditions = [&] {
        c.Coef = realField(w.EditCoefSgm, caption::EditCoefSgm);
        c.Thr = threshold();
        c.Eta = realField(w.EditRlxParm, caption::EditRlxParm);
        c.Alpha = realField(w.EditAccParm, caption::EditAccParm);
        c.Tol = realField(w.EditTolranc, caption::EditTolranc);
    };
    const auto readSampleCount = [&] {
        c.NSmpl = intField(w.EditNofData, caption::EditNofData);
        trainer.setConditions(c);
    };
    readConditions();
    std::int64_t MaxIter = intField(w.EditMaxIter, caption::EditMaxIter);
    readSampleCount();

    bool goOn = true;
    while (goOn) {
        const std::int64_t Iter = trainer.updates() + 1;
        showGauge(Iter, MaxIter);
        if (Trainer::shownAt(Iter)) {
            w.EditLbIter.setText(intToText(Iter));
            w.EditErrorNorm.setText(scientificText(trainer.errorNorm(), 5));
        }
        if (w.dialogs.escapePressed())
            break;

        goOn = trainer.step(MaxIter);
        if (trainer.escaped() || trainer.stopped())
            break;
        if (Iter >= MaxIter) {
            w.EditErrorNorm.setText(scientificText(trainer.errorNorm(), 5));
            goOn = w.dialogs.askYesNo(OverMaxQuestion);
            if (goOn) {
                MaxIter = std::int64_t{intField(w.EditMaxIter, caption::EditMaxIter)} +
                          intField(w.EditIterInc, caption::EditIterInc);
                w.EditMaxIter.setText(intToText(MaxIter));
                readConditions();
                readSampleCount();
            }
        }
    }

    trainer.finish();
    w.EditErrorNorm.setText(errorNormText(trainer.errorNorm()));
    w.EditLbIter.setText(intToText(trainer.updates()));
    if (w.Gauge1.position() != 100)
        w.Gauge1.setPosition(100);
}

}  // namespace trelo
