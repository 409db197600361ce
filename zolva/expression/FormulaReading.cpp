/*
 * Reads a formula as the evaluator does: its tokens, an instruction for each, the RPN order and,
 * walking the program, the stack depth each instruction meets.
 */
#include "zolva/expression/FormulaReading.h"

#include "zolva/expression/Equation.h"

namespace zolva {

FormulaReading readFormula(const std::string& formula)
{
    FormulaReading r;
    // The empty formula is stored as "0", the text its tokens come from.
    r.formula = formula.empty() ? std::string("0") : formula;
    DecomToBlk(formula, r.tokens);
    const int count = r.tokens.count();
    r.instructions.resize(static_cast<std::size_t>(count) + 1);
    r.depths.assign(static_cast<std::size_t>(count) + 1, -1);
    for (int t = 1; t <= count; ++t)
        r.instructions[t] = program::readToken(r.tokens.texts[t], r.tokens.kinds[t]);
    r.order = rpnOrder(r.tokens, &r.unmatched);
    // An unmatched ")" leaves the program empty and every depth at -1.
    if (!r.order)
        return r;
    for (const int t : *r.order)
        if (r.instructions[t]) {
            r.program.push_back(*r.instructions[t]);
            r.programSlots.push_back(t);
        }
    int depth = 0;
    for (std::size_t i = 0; i < r.program.size(); ++i) {
        r.depths[r.programSlots[i]] = depth;
        int depthAfter = 0;
        program::resolve(r.program, static_cast<int>(i), depth, depthAfter);
        depth = depthAfter;
    }
    return r;
}

}  // namespace zolva
