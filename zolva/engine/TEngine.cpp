#include "zolva/engine/TEngine.h"

#include "platform/NamedNumbers.h"
#include "platform/NumberText.h"
#include "zolva/engine/CompiledRun.h"
#include "zolva/engine/FieldCaptions.h"
#include "zolva/engine/Refinement.h"
#include "zolva/expression/Equation.h"

namespace zolva {

namespace {

// Reads an integer condition; a value above `limit` becomes the limit, in the field too.
int limitedInteger(Field& field, ConditionRow row, int limit)
{
    const int value = fieldToInt(field, captionOf(row));
    if (value <= limit)
        return value;
    field.setText(intToText(limit));
    return limit;
}

// Reads a probability; a value outside 0..1 becomes the nearest end, in the field too.
Extended probability(Field& field, ConditionRow row)
{
    const Extended value = fieldToExtended(field, captionOf(row));
    if (value > 1) {
        field.setText("1.0");
        return 1;
    }
    if (value < 0) {
        field.setText("0.0");
        return 0;
    }
    return value;
}

}  // namespace

TEngine::TEngine(const DisplayElements& elements, Random& random, SolutionDisplay displaySols)
    : elements_(elements), random_(random), displaySols_(std::move(displaySols))
{}

void TEngine::SetAgainCnd()
{
    conditions_ = RunConditions{};
}

void TEngine::CndtConfirm()
{
    RunConditions& c = conditions_;
    c.NofUkw = limitedInteger(elements_.EditNofUkw, ConditionRow::NofUkw, UnknownSlots);
    c.NofPop = limitedInteger(elements_.EditNofPop, ConditionRow::NofPop, PopulationLimit);
    c.NofGen = limitedInteger(elements_.EditNofGen, ConditionRow::NofGen, GeneLimit);
    c.MaxItr = fieldToInt(elements_.EditMaxItr, captionOf(ConditionRow::MaxItr));
    c.PrbCrs = probability(elements_.EditPrbCrs, ConditionRow::PrbCrs);
    c.PrbMut = probability(elements_.EditPrbMut, ConditionRow::PrbMut);
}

void TEngine::RangConfirm(UnknownsList unknowns)
{
    // One flag for the whole pass: after a failing bound every later one reports again.
    bool errorFlag = false;
    for (int u = 0; u < conditions_.NofUkw; ++u) {
        const int k = unknowns[u];
        if (k < 1 || k > 5)
            continue;
        conditions_.MaxVal[u] = boundValue(elements_.EditMaxVal[k - 1]->text(), errorFlag);
        conditions_.MinVal[u] = boundValue(elements_.EditMinVal[k - 1]->text(), errorFlag);
    }
}

std::optional<RunEnd> TEngine::ExecutionGA(UnknownsList unknowns)
{
    const bool resume = elements_.CBContinue.checked();
    if (resume) {
        if (const std::optional<std::string> refusal = ContinueRefusal(unknowns)) {
            elements_.dialogs.showMessage(*refusal);
            return std::nullopt;
        }
    } else {
        last_ = std::make_unique<RunState>();
        lastProblem_ = problem(unknowns);
    }
    lastStopped_ = true;  // until the generations have ended without an error
    CompiledRun compiled(elements_);
    RunContext run = compiled.context(conditions_, unknowns, random_, elements_.dialogs);
    const RunEnd end =
        lastProblem_.robust
            ? ExecutionRobust(elements_, run, displaySols_, *last_, resume, progress_)
            : zolva::ExecutionGA(elements_, run, displaySols_, *last_, resume, progress_);
    if (end == RunEnd::Stopped)
        return end;
    lastStopped_ = false;
    if (last_->BestVal == NoBestValue) {
        elements_.dialogs.showMessage(NoSolutionMessage);
        return end;
    }
    if (end == RunEnd::Completed && elements_.CBRefine.checked()) {
        const Refined refined = RefineBest(run, last_->BestVal, last_->BestSol);
        last_->RefineEvaluations += refined.evaluations;
        displaySols_(conditions_.NofUkw, refined.value, refined.point, unknowns);
    }
    return end;
}

std::optional<std::string> TEngine::ContinueRefusal(UnknownsList unknowns) const
{
    if (!last_)
        return "There is no run to continue.";
    if (lastStopped_)
        return "The last run ended with an error: it cannot be continued.";
    const RunProblem now = problem(unknowns);
    const RunProblem& was = lastProblem_;
    const char* changed = nullptr;
    if (now.function != was.function || now.unknowns != was.unknowns)
        changed = "the function has changed";
    else if (now.constraintInUse != was.constraintInUse || now.constraint != was.constraint ||
             now.rightHand != was.rightHand)
        changed = "the constraints have changed";
    else if (now.method != was.method)
        changed = "the constraint method has changed";
    else if (now.robust != was.robust)
        changed = "the search has changed";
    else if (now.MinVal != was.MinVal || now.MaxVal != was.MaxVal)
        changed = "the bounds have changed";
    else if (now.NofPop != was.NofPop)
        changed = "the population has changed";
    else if (now.NofGen != was.NofGen)
        changed = "the number of genes has changed";
    if (changed)
        return std::string("The run cannot be continued: ") + changed + ".";
    return std::nullopt;
}

std::int64_t TEngine::evaluations() const
{
    if (!last_)
        return 0;
    // The genetic algorithm evaluates the whole population in each of generations 0..Gen.
    const std::int64_t generations =
        lastProblem_.robust ? last_->Robust.evaluations
                            : static_cast<std::int64_t>(conditions_.NofPop) * (last_->Gen + 1);
    return generations + last_->RefineEvaluations;
}

RunProblem TEngine::problem(UnknownsList unknowns) const
{
    RunProblem p;
    p.function = elements_.EditFunctEqn.text();
    p.constraintInUse = {elements_.CBCnstrnt1.checked(), elements_.CBCnstrnt2.checked()};
    const std::array<const Field*, 2> formulas{&elements_.EditCnst1Eqn, &elements_.EditCnst2Eqn};
    const std::array<const Field*, 2> rightHands{&elements_.EditCnst1RHV, &elements_.EditCnst2RHV};
    for (int k = 0; k < 2; ++k)
        if (p.constraintInUse[k]) {
            p.constraint[k] = formulas[k]->text();
            p.rightHand[k] = rightHands[k]->text();
        }
    p.method = SelectedMethod(elements_.RGCnstMthd);
    p.robust = elements_.CBRobust.checked();
    p.unknowns = unknowns;
    p.NofPop = conditions_.NofPop;
    p.NofGen = conditions_.NofGen;
    p.MinVal = conditions_.MinVal;
    p.MaxVal = conditions_.MaxVal;
    return p;
}

// A bound is a formula without unknowns: any unknown in it stands for 0.
Extended TEngine::boundValue(const std::string& text, bool& errorFlag) const
{
    TokenList rpn;
    std::string rpnText;
    StdToRPlshN(text, rpnText, rpn);
    Extended value = 0;
    ComputRPolN(rpn, 0, UnknownsList{}, ValuesList{}, value, errorFlag, elements_.dialogs);
    return value;
}

}  // namespace zolva
