#include "zolva/expression/CompiledFormula.h"

namespace zolva {

namespace {

// Shows the warning and gives `result` back; out of line, so that the result of an evaluation
// without errors stays in its register.
[[gnu::noinline]] Extended warned(Extended result, UserDialogs& messages)
{
    messages.showMessage(program::FormulaWarning);
    return result;
}

}  // namespace

CompiledFormula::CompiledFormula(const TokenList& rpn)
    : instructions_(program::readInstructions(rpn)), tokenCount_(rpn.count())
{
    if (tokenCount_ > 0)
        tree_ = FormulaTree::build(instructions_);
}

Extended CompiledFormula::evaluate(int nofUkw, const UnknownsList& unknowns,
                                   const ValuesList& values, bool& errorFlag,
                                   UserDialogs& messages) const
{
    if (tree_) {
        try {
            const Extended result =
                tree_->evaluate(program::bindUnknowns(nofUkw, unknowns, values), errorFlag);
            return errorFlag ? warned(result, messages) : result;
        } catch (const FormulaTree::DivisionFailed&) {
            // From the failed division on, the depths differ from the tree's: the machine
            // evaluates again from the start. What ran before only computed values and may have
            // set the flag, which the machine sets again.
        }
    }
    return program::evaluate(instructions_, tokenCount_, nofUkw, unknowns, values, errorFlag,
                             messages);
}

}  // namespace zolva
