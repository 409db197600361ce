#pragma once
// An RPN token list turned once into a fast program. evaluate() gives exactly what ComputRPolN
// gives for the same token list: the same value to the last bit, the same fault with the same
// messages, and the same floating-point faults.
#include <optional>
#include <vector>

#include "platform/Extended.h"
#include "zolva/expression/Evaluation.h"
#include "zolva/expression/FormulaTree.h"
#include "zolva/expression/Program.h"
#include "zolva/expression/TokenList.h"
#include "zolva/expression/Unknowns.h"

namespace zolva {

class CompiledFormula {
public:
    explicit CompiledFormula(const TokenList& rpn);

    // Inline: the optimiser evaluates a formula or more for every individual of a generation.
    Evaluation evaluate(int nofUkw, const UnknownsList& unknowns, const ValuesList& values) const
    {
        if (tree_) {
            try {
                return tree_->evaluate(program::bindUnknowns(nofUkw, unknowns, values));
            } catch (const FormulaTree::DivisionFailed&) {
                // From the failed division on, the depths differ from the tree's: the machine
                // evaluates again from the start. What ran before only computed values and may
                // have found an error, which the machine finds again.
            }
        }
        return program::evaluate(instructions_, tokenCount_, nofUkw, unknowns, values);
    }

private:
    std::vector<program::Instruction> instructions_;
    int tokenCount_;
    std::optional<FormulaTree> tree_;  // none where only the machine evaluates the tokens
};

}  // namespace zolva
