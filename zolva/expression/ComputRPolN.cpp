// ComputRPolN: one evaluation of an RPN token list, reading its tokens anew.
#include "zolva/expression/Equation.h"
#include "zolva/expression/Program.h"

namespace zolva {

void ComputRPolN(const TokenList& rpn, int nofUkw, const UnknownsList& unknowns,
                 const ValuesList& values, Extended& result, bool& errorFlag, UserDialogs& messages)
{
    result = program::evaluate(program::readInstructions(rpn), rpn.count(), nofUkw, unknowns,
                               values, errorFlag, messages);
}

}  // namespace zolva
