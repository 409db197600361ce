// ComputRPolN: one evaluation of an RPN token list, reading its tokens anew.
#include "Equation.h"
#include "Program.h"

void ComputRPolN(const TokenList& rpn, int nofUkw, const UnknownsList& unknowns,
                 const ValuesList& values, Extended& result, bool& errorFlag,
                 UserDialogs& messages)
{
    const std::vector<program::Instruction> instructions = program::readInstructions(rpn);
    result = program::evaluate(instructions, rpn.count(), nullptr, nofUkw, unknowns, values,
                               errorFlag, messages);
}
