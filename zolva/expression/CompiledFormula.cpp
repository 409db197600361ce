#include "zolva/expression/CompiledFormula.h"

namespace zolva {

CompiledFormula::CompiledFormula(const TokenList& rpn)
    : instructions_(program::readInstructions(rpn)), tokenCount_(rpn.count())
{
    if (tokenCount_ > 0)
        tree_ = FormulaTree::build(instructions_);
}

Evaluation CompiledFormula::evaluate(int nofUkw, const UnknownsList& unknowns,
                                     const ValuesList& values) const
{
    if (tree_) {
        try {
            return tree_->evaluate(program::bindUnknowns(nofUkw, unknowns, values));
        } catch (const FormulaTree::DivisionFailed&) {
            // From the failed division on, the depths differ from the tree's: the machine
            // evaluates again from the start. What ran before only computed values and may have
            // found an error, which the machine finds again.
        }
    }
    return program::evaluate(instructions_, tokenCount_, nofUkw, unknowns, values);
}

}  // namespace zolva
