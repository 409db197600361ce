#include "CompiledFormula.h"

CompiledFormula::CompiledFormula(const TokenList& rpn)
    : instructions_(program::readInstructions(rpn)),
      plan_(program::makePlan(instructions_)),
      tokenCount_(rpn.count())
{
}

Extended CompiledFormula::evaluate(int nofUkw, const UnknownsList& unknowns,
                                   const ValuesList& values, bool& errorFlag,
                                   UserDialogs& messages) const
{
    return program::evaluate(instructions_, tokenCount_, &plan_, nofUkw, unknowns, values,
                             errorFlag, messages);
}
