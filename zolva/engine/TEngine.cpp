#include "zolva/engine/TEngine.h"

#include "platform/FieldNumbers.h"
#include "platform/NumberText.h"
#include "zolva/engine/FieldCaptions.h"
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

void TEngine::ExecutionGA(UnknownsList unknowns)
{
    zolva::ExecutionGA(elements_, conditions_, unknowns, random_, displaySols_);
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
