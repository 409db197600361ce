/*
 * Reads the tokens into instructions once; a tree is built only when there are tokens.
 */
#include "zolva/expression/CompiledFormula.h"

namespace zolva {

CompiledFormula::CompiledFormula(const TokenList& rpn)
    : instructions_(program::readInstructions(rpn)), tokenCount_(rpn.count())
{
    if (tokenCount_ > 0)
        tree_ = FormulaTree::build(instructions_);
}

}  // namespace zolva
