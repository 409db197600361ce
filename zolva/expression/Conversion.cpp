// StdToRPlshN: infix tokens to Reverse Polish Notation with one stack, token kinds as priorities.
#include "zolva/expression/Equation.h"
#include "zolva/expression/FormulaError.h"

namespace zolva {

namespace {

struct Token {
    std::string text;
    int kind;
};

}  // namespace

void StdToRPlshN(const std::string& formula, std::string& rpnText, TokenList& tokens)
{
    DecomToBlk(formula, tokens);

    std::vector<Token> stack;
    std::vector<Token> output;
    for (int t = 1; t <= tokens.count(); ++t) {
        const std::string& text = tokens.texts[t];
        const int kind = tokens.kinds[t];
        while (!stack.empty() && stack.back().text != "(" && stack.back().kind >= kind) {
            output.push_back(std::move(stack.back()));
            stack.pop_back();
        }
        if (text == ")") {
            if (stack.empty())
                throw FormulaError(
                    "The formula has a closing parenthesis without an opening one: " + formula);
            stack.pop_back();
        } else {
            stack.push_back({text, kind});
        }
    }
    for (; !stack.empty(); stack.pop_back())
        if (stack.back().text != "(")
            output.push_back(std::move(stack.back()));

    tokens.clear();
    std::string newText = " ";
    for (Token& token : output) {
        newText += token.text + " , ";
        tokens.append(std::move(token.text), token.kind);
    }
    rpnText = std::move(newText);
}

}  // namespace zolva
