// ComputRPolN: one evaluation of an RPN token list, reading its tokens anew.
#include "Equation.h"
#include "Program.h"

void ComputRPolN(const TokenList& rpn, int nofUkw, const UnknownsList& unknowns,
                 const ValuesList& values, Extended& result, bool& errorFlag,
                 UserDialogs& messages)
{
    result = program::evaluate(program::readInstructions(rpn), rpn.count(), nofUkw, unknowns,
                               values, errorFlag, messages);
}
