// StdToRPlshN: infix tokens to Reverse Polish Notation with one stack, token kinds as priorities.
#include "zolva/expression/Equation.h"
#include "zolva/expression/FormulaError.h"

namespace zolva {

std::optional<std::vector<int>> rpnOrder(const TokenList& tokens, int* unmatched)
{
    // An opening parenthesis is known by its text alone, whatever its kind.
    const auto isOpening = [&](int t) { return tokens.texts[t] == "("; };
    std::vector<int> stack;
    std::vector<int> output;
    for (int t = 1; t <= tokens.count(); ++t) {
        const int kind = tokens.kinds[t];
        // Every token, operand or operator, waits on the stack; entries above the nearest "(" go
        // to the output, top first, while their kind is at least the incoming token's, so equal
        // kinds leave left to right.
        while (!stack.empty() && !isOpening(stack.back()) && tokens.kinds[stack.back()] >= kind) {
            output.push_back(stack.back());
            stack.pop_back();
        }
        // A ")" is never pushed: it removes the top entry, and with none left it has nothing to
        // close.
        if (tokens.texts[t] == ")") {
            if (stack.empty()) {
                if (unmatched)
                    *unmatched = t;
                return std::nullopt;
            }
            stack.pop_back();
        } else {
            stack.push_back(t);
        }
    }
    // Leftover "(" entries are dropped, so an unclosed parenthesis is no error.
    for (; !stack.empty(); stack.pop_back())
        if (!isOpening(stack.back()))
            output.push_back(stack.back());
    return output;
}

void StdToRPlshN(const std::string& formula, std::string& rpnText, TokenList& tokens)
{
    DecomToBlk(formula, tokens);
    const std::optional<std::vector<int>> order = rpnOrder(tokens);
    if (!order)
        throw FormulaError("The formula has a closing parenthesis without an opening one: " +
                           formula);

    TokenList rpn;
    std::string newText = " ";
    for (const int t : *order) {
        // The text goes into rpnText before it is moved out; `tokens` is replaced whole
        // afterwards, and rpnText only once the conversion has succeeded.
        newText += tokens.texts[t] + " , ";
        rpn.append(std::move(tokens.texts[t]), tokens.kinds[t], tokens.columns[t]);
    }
    tokens = std::move(rpn);
    rpnText = std::move(newText);
}

}  // namespace zolva
