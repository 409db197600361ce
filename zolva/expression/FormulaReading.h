#pragma once
// A formula as the evaluator reads it, token by token: what each token becomes and the depth of
// the value stack it meets. Warnings and the places named in error messages are found from it,
// so they never disagree with how the formula is evaluated.
#include <optional>
#include <string>
#include <vector>

#include "zolva/expression/Program.h"
#include "zolva/expression/TokenList.h"

namespace zolva {

struct FormulaReading {
    std::string formula;
    TokenList tokens;  // in the order of the formula, with their columns
    // By slot: the token's instruction; none for a token that the evaluator skips.
    std::vector<std::optional<program::Instruction>> instructions;
    // The slots in RPN order; none when a ")" has no "(" before it.
    std::optional<std::vector<int>> order;
    int unmatched = 0;  // the slot of that ")"
    // The instructions in RPN order, skipped tokens left out, and the slot of each.
    std::vector<program::Instruction> program;
    std::vector<int> programSlots;
    // By slot: the depth its instruction meets when no division fails, -1 when none.
    std::vector<int> depths;

    // The column just after token t's text.
    int endColumn(int t) const
    {
        return tokens.columns[t] + static_cast<int>(tokens.texts[t].size());
    }
    // The formula's text from token `first` to token `last`, both included.
    std::string piece(int first, int last) const
    {
        const int from = tokens.columns[first] - 1;
        return formula.substr(static_cast<std::size_t>(from),
                              static_cast<std::size_t>(endColumn(last) - 1 - from));
    }
};

FormulaReading readFormula(const std::string& formula);

}  // namespace zolva
