// ComputRPolN: one evaluation of an RPN token list, reading its tokens anew.
#include "zolva/expression/Equation.h"
#include "zolva/expression/Program.h"

namespace zolva {

Evaluation ComputRPolN(const TokenList& rpn, int nofUkw, const UnknownsList& unknowns,
                       const ValuesList& values)
{
    return program::evaluate(program::readInstructions(rpn), rpn.count(), nofUkw, unknowns, values);
}

}  // namespace zolva
